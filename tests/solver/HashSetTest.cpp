#include <gtest/gtest.h>

#include "solver/HashSet.h"

namespace dealgen {
namespace {

constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15ull;

// Past a few megabytes the set takes its room from TableMemory's huge pages: every key must
// survive each move to a larger table, and keys never added must stay out.
TEST(HashSet, KeepsEveryKeyWhileGrowingIntoLargeTables) {
  HashSet set(4);
  constexpr std::uint64_t kKeys = 600000;
  for (std::uint64_t k = 1; k <= kKeys; ++k) ASSERT_TRUE(set.insert(k * kSpread)) << k;
  EXPECT_EQ(set.size(), kKeys);
  EXPECT_GE(set.capacity(), 2 * kKeys);
  for (std::uint64_t k = 1; k <= kKeys; ++k) ASSERT_TRUE(set.contains(k * kSpread)) << k;
  for (std::uint64_t k = kKeys + 1; k <= kKeys + 1000; ++k) ASSERT_FALSE(set.contains(k * kSpread)) << k;
  for (std::uint64_t k = 1; k <= kKeys; k += 997) ASSERT_FALSE(set.insert(k * kSpread)) << k;
  EXPECT_EQ(set.size(), kKeys);
}

// Keys whose bits from the seventeenth on agree share a home slot; from the last slot the
// probe must wrap to the first.
TEST(HashSet, TellsApartKeysSharingAHomeSlotAtTheEndOfTheTable) {
  HashSet set(4);
  const std::uint64_t home = std::uint64_t{15} << 17;
  for (std::uint64_t low = 1; low <= 6; ++low) EXPECT_TRUE(set.insert(home | low));
  EXPECT_EQ(set.capacity(), 16u);
  for (std::uint64_t low = 1; low <= 6; ++low) EXPECT_TRUE(set.contains(home | low)) << low;
  EXPECT_FALSE(set.contains(home | 7));
  EXPECT_FALSE(set.contains(home));
  EXPECT_TRUE(set.insert(home | 7));
  EXPECT_FALSE(set.insert(home | 3));
  EXPECT_EQ(set.size(), 7u);
}

// Zero marks a free slot, so the key 0 is kept apart: it must count as any other key.
TEST(HashSet, KeepsTheKeyZeroApartFromFreeSlots) {
  HashSet set(4);
  EXPECT_FALSE(set.contains(0));
  EXPECT_TRUE(set.insert(0));
  EXPECT_FALSE(set.insert(0));
  EXPECT_TRUE(set.contains(0));
  EXPECT_FALSE(set.contains(1));
  EXPECT_EQ(set.size(), 1u);
  for (std::uint64_t k = 1; k <= 100; ++k) EXPECT_TRUE(set.insert(k * kSpread));
  EXPECT_TRUE(set.contains(0));
  EXPECT_EQ(set.size(), 101u);
  set.clear();
  EXPECT_FALSE(set.contains(0));
  EXPECT_TRUE(set.insert(0));
}

TEST(HashSet, StartsEmptyAfterEveryClearKeepingItsRoom) {
  HashSet set(4);
  for (int round = 0; round < 3; ++round) {
    for (std::uint64_t k = 1; k <= 5000; ++k) ASSERT_TRUE(set.insert(k * kSpread + static_cast<std::uint64_t>(round)));
    const std::size_t room = set.capacity();
    set.clear();
    EXPECT_EQ(set.size(), 0u);
    EXPECT_EQ(set.capacity(), room);
    for (std::uint64_t k = 1; k <= 5000; ++k) ASSERT_FALSE(set.contains(k * kSpread + static_cast<std::uint64_t>(round)));
  }
}

}  // namespace
}  // namespace dealgen
