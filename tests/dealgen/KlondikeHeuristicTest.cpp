/*
 * Checks the work estimate, the lower bound on steps and the packed form of a Klondike board,
 * starting from one easy deal with 28 cards in the columns and 24 in the stock.
 */
#include <gtest/gtest.h>

#include "tests/dealgen/KlondikeTestDeals.h"
#include "tools/dealgen/KlondikeHeuristic.h"
#include "tools/dealgen/KlondikePacked.h"

namespace dealgen {
namespace {

TEST(KlondikeHeuristic, EachWeightCountsItsKindOfWorkLeft) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeState s = initialState(deal);
  s.cursor = 5;  // five stock cards turned: four lie under the talon top
  // One weight is set at a time: 52 cards are off the foundations, 0 + 1 + ... + 6 = 21 lie face
  // down, 24 - 5 = 19 are still to be turned, and stock and talon together hold 24.
  EXPECT_EQ(workLeft({0, 1, 0, 0, 0, 0, 0}, s, deal), 52);
  EXPECT_EQ(workLeft({0, 0, 1, 0, 0, 0, 0}, s, deal), 21);
  EXPECT_EQ(workLeft({0, 0, 0, 1, 0, 0, 0}, s, deal), 19);
  EXPECT_EQ(workLeft({0, 0, 0, 0, 0, 1, 0}, s, deal), 24);
  EXPECT_EQ(workLeft({0, 0, 0, 0, 0, 0, 1}, s, deal), 4);
  EXPECT_EQ(workLeft({0, 0, 0, 0, 1, 0, 0}, s, deal), blockedCount(s, deal));
  // Each card needs a step to its foundation, and the 19 unturned cards need 19 draws singly or
  // ceil(19 / 3) = 7 by threes.
  EXPECT_EQ(stepsLowerBound(s, 1), 52 + 19);
  EXPECT_EQ(stepsLowerBound(s, 3), 52 + 7);
}

TEST(KlondikePacked, BoardsDifferingInTheCursorHashAlikeOnlyWithoutIt) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeState a = initialState(deal), b = a;
  b.cursor = 7;
  PackedState pa, pb;
  EXPECT_NE(packState(a, pa), packState(b, pb));
  // The flag takes the cursor out of the hash, not out of the packed board: pb is refilled here
  // and still unpacks to cursor 7.
  EXPECT_EQ(packState(a, pa, false), packState(b, pb, false));
  KlondikeState back;
  unpackState(pb, deal, back);
  EXPECT_EQ(back.cursor, 7);
  EXPECT_EQ(back.deckLen, b.deckLen);
  EXPECT_EQ(back.deck, b.deck);
  EXPECT_EQ(back.up[6][0], b.up[6][0]);
}

TEST(KlondikePacked, RunsOfEveryLengthUnpackCardForCard) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeState s = initialState(deal);
  const int suits[4] = {0, 3, 1, 2};  // black and red in turn
  // Columns get runs of 13 down to 7 cards, each starting at a king. Cards repeat between columns
  // (48 heads both 0 and 4), which packing has to accept.
  for (int c = 0; c < kColumns; ++c) {
    s.upLen[c] = static_cast<std::uint8_t>(13 - c);
    for (int i = 0; i < s.upLen[c]; ++i) s.up[c][i] = static_cast<SolverCard>((12 - i) * 4 + suits[(i + c) % 4]);
  }
  PackedState packed;
  packState(s, packed);
  KlondikeState back;
  unpackState(packed, deal, back);
  for (int c = 0; c < kColumns; ++c) {
    ASSERT_EQ(back.upLen[c], s.upLen[c]);
    for (int i = 0; i < s.upLen[c]; ++i) EXPECT_EQ(back.up[c][i], s.up[c][i]) << "column " << c << " card " << i;
  }
}

}  // namespace
}  // namespace dealgen
