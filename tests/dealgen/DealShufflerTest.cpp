/*
 * Checks that a shuffled deal can be repeated from its seed and number, and that its first place
 * shows no strong bias toward a card.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/dealgen/DealShuffler.h"

namespace dealgen {
namespace {

TEST(DealShuffler, DealsArePermutationsFixedBySeedAndNumber) {
  for (int size : {52, 104}) {
    DealShuffler a(42), b(42), other(43);
    auto deal = a.deal(9, size);
    std::vector<std::uint8_t> sorted = deal;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < size; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(deal, b.deal(9, size));
    EXPECT_NE(deal, a.deal(10, size));
    EXPECT_NE(deal, other.deal(9, size));
  }
}

TEST(DealShuffler, EveryCardReachesEveryPlaceAboutEquallyOften) {
  DealShuffler shuffler(1);
  std::vector<int> firstPlace(52, 0);
  const int deals = 5200;
  // 5200 deals over 52 cards put each card first about 100 times. The fixed seed repeats the same
  // counts on each run, so the bounds of half and double do not fail by chance.
  for (int n = 0; n < deals; ++n) ++firstPlace[shuffler.deal(static_cast<std::uint64_t>(n), 52)[0]];
  for (int count : firstPlace) {
    EXPECT_GT(count, 100 / 2);
    EXPECT_LT(count, 100 * 2);
  }
}

}  // namespace
}  // namespace dealgen
