/*
 * Checks that the table holds the lowest step count offered for a key, through growth and
 * clearing. improve() returns true when the key is new or its count drops, and steps() answers
 * 0xffff for a key not held. Each test fills its own table, so none depends on another.
 */
#include <gtest/gtest.h>

#include "solver/TranspositionTable.h"

namespace dealgen {
namespace {

TEST(TranspositionTable, KeepsTheFewestStepsOfEachKeyWhileGrowing) {
  TranspositionTable table(4);
  for (std::uint64_t k = 1; k <= 1000; ++k) EXPECT_TRUE(table.improve(k * 0x9e3779b97f4a7c15ull | 1, 100));
  EXPECT_EQ(table.size(), 1000u);
  // The loop stored this key at 100 as k = 7, so 100 and 120 are refused and 90 replaces it.
  const std::uint64_t key = 7 * 0x9e3779b97f4a7c15ull | 1;
  EXPECT_FALSE(table.improve(key, 100));
  EXPECT_FALSE(table.improve(key, 120));
  EXPECT_TRUE(table.improve(key, 90));
  EXPECT_EQ(table.steps(key), 90);
  EXPECT_EQ(table.steps(12345678ull << 20 | 1), 0xffff);
  table.clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.steps(key), 0xffff);
}

// Past a few megabytes the table takes its room in huge pages: every key must survive the moves.
TEST(TranspositionTable, KeepsEveryKeyWhenGrowingIntoLargeTables) {
  TranspositionTable table(4);
  constexpr std::uint64_t kKeys = 300000;
  for (std::uint64_t k = 1; k <= kKeys; ++k)
    ASSERT_TRUE(table.improve(k * 0x9e3779b97f4a7c15ull | 1, static_cast<std::uint16_t>(k % 200)));
  for (std::uint64_t k = 1; k <= kKeys; ++k) ASSERT_EQ(table.steps(k * 0x9e3779b97f4a7c15ull | 1), k % 200);
  table.clear();
  EXPECT_EQ(table.steps(0x9e3779b97f4a7c15ull | 1), 0xffff);
}

TEST(TranspositionTable, StartsEmptyAfterEveryClearIncludingWhenItsRoundsWrap) {
  TranspositionTable table(4);
  // 70000 rounds go past 65536, enough to wrap a 16-bit round count.
  for (int round = 0; round < 70000; ++round) {
    // Five keys take turns, so an entry surviving from five rounds earlier would show up in the
    // next check.
    const std::uint64_t key = static_cast<std::uint64_t>(round % 5) << 17 | 1;
    ASSERT_EQ(table.steps(key), 0xffff) << "round " << round;
    ASSERT_TRUE(table.improve(key, 10));
    ASSERT_TRUE(table.improve(key + 2, 10));
    ASSERT_FALSE(table.improve(key, 10));
    table.clear();
  }
}

}  // namespace
}  // namespace dealgen
