#include <gtest/gtest.h>

#include <random>

#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tools/dealgen/DealShuffler.h"
#include "solver/klondike/KlondikeHeuristic.h"
#include "solver/klondike/KlondikePacked.h"
#include "solver/klondike/KlondikeSearchNode.h"

namespace dealgen {
namespace {

TEST(KlondikeHeuristic, EachWeightCountsItsKindOfWorkLeft) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeState s = initialState(deal);
  s.cursor = 5;  // five stock cards turned: four lie under the talon top
  EXPECT_EQ(workLeft({0, 1, 0, 0, 0, 0, 0}, s, deal), 52);
  EXPECT_EQ(workLeft({0, 0, 1, 0, 0, 0, 0}, s, deal), 21);
  EXPECT_EQ(workLeft({0, 0, 0, 1, 0, 0, 0}, s, deal), 19);
  EXPECT_EQ(workLeft({0, 0, 0, 0, 0, 1, 0}, s, deal), 24);
  EXPECT_EQ(workLeft({0, 0, 0, 0, 0, 0, 1}, s, deal), 4);
  EXPECT_EQ(workLeft({0, 0, 0, 0, 1, 0, 0}, s, deal), blockedCount(s, deal));
  EXPECT_EQ(stepsLowerBound(s, 1), 52 + 19);
  EXPECT_EQ(stepsLowerBound(s, 3), 52 + 7);
}

// Card by card, each column from its bottom face-down card up: a card is blocked when a lower
// card of its suit lies beneath it.
int blockedCardByCard(const KlondikeState& s, const KlondikeDeal& deal) {
  int blocked = 0;
  for (int c = 0; c < kColumns; ++c) {
    std::vector<SolverCard> column(deal.columnCards.begin() + columnStart(c),
                                   deal.columnCards.begin() + columnStart(c) + s.down[c]);
    column.insert(column.end(), s.up[c].begin(), s.up[c].begin() + s.upLen[c]);
    for (std::size_t i = 0; i < column.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (suitOf(column[j]) == suitOf(column[i]) && rankOf(column[j]) < rankOf(column[i])) {
          ++blocked;
          break;
        }
  }
  return blocked;
}

// Random walks through the boards of several deals: the board's count and each child's count
// from its parent's agree with counting card by card.
TEST(KlondikeHeuristic, BlockedCountsAgreeWithCountingCardByCard) {
  std::mt19937 random(7);
  int children = 0;
  for (int dealIndex = 0; dealIndex < 20; ++dealIndex) {
    KlondikeRules rules(makeKlondikeDeal(DealShuffler(20240101).deal(dealIndex, 52), 1 + 2 * (dealIndex % 2)));
    KlondikeState s = initialState(rules.deal());
    for (int step = 0; step < 60; ++step) {
      const int blocked = blockedCount(s, rules.deal());
      ASSERT_EQ(blocked, blockedCardByCard(s, rules.deal()));
      BlockedCounter counter(s, blocked, rules.deal());
      std::vector<KlondikeState> next;
      PackedState packed;
      packState(s, packed);
      SearchGoal goal;
      goal.steps = 1000;
      forEachChild(rules, s, packed, true, 0, 0, goal,
                   [&](const KlondikeState& child, const KlondikeMove&, int, const PackedState&, std::uint64_t,
                       unsigned changed) {
                     EXPECT_EQ(counter.child(child, changed), blockedCardByCard(child, rules.deal()));
                     next.push_back(child);
                     ++children;
                   },
                   [](std::uint64_t) {});
      if (next.empty()) break;
      s = next[random() % next.size()];
    }
  }
  EXPECT_GT(children, 2000);
}

TEST(KlondikePacked, BoardsDifferingInTheCursorHashAlikeOnlyWithoutIt) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeState a = initialState(deal), b = a;
  b.cursor = 7;
  PackedState pa, pb;
  EXPECT_NE(packState(a, pa), packState(b, pb));
  EXPECT_EQ(packState(a, pa, false), packState(b, pb, false));
  KlondikeState back;
  unpackState(pb, deal, back);
  EXPECT_EQ(back.cursor, 7);
  EXPECT_EQ(back.deckLen, b.deckLen);
  EXPECT_EQ(back.deck, b.deck);
  EXPECT_EQ(back.up[6][0], b.up[6][0]);
}

// Stocks with cards taken from anywhere, across the bytes of the mask, unpack in turning order.
TEST(KlondikePacked, StocksWithCardsTakenUnpackInTurningOrder) {
  KlondikeDeal deal = makeKlondikeDeal(DealShuffler(20240101).deal(5, 52), 3);
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    KlondikeState s = initialState(deal);
    s.deckMask = static_cast<std::uint32_t>(random()) & ((1u << kStockSize) - 1);
    if (round == 0) s.deckMask = (1u << kStockSize) - 1;
    if (round == 1) s.deckMask = 0;
    s.deckLen = 0;
    for (int j = 0; j < kStockSize; ++j)
      if (s.deckMask >> j & 1) s.deck[s.deckLen++] = deal.stockOrder[j];
    s.cursor = static_cast<std::uint8_t>(s.deckLen / 2);
    PackedState packed;
    packState(s, packed);
    KlondikeState back;
    unpackState(packed, deal, back);
    ASSERT_EQ(back.deckLen, s.deckLen);
    for (int i = 0; i < s.deckLen; ++i) EXPECT_EQ(back.deck[i], s.deck[i]) << "mask " << s.deckMask << " card " << i;
  }
}

TEST(KlondikePacked, RunsOfEveryLengthUnpackCardForCard) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeState s = initialState(deal);
  const int suits[4] = {0, 3, 1, 2};  // black and red in turn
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

struct CursorPair {
  int draw;
  int stockLeft;  // cards in the stock and talon
  int a, b;       // two cursors
  bool alike;     // whether the boards hash alike without the cursor
};

class KlondikeCursorMerge : public ::testing::TestWithParam<CursorPair> {};

// Pressing takes a board round the cursors 0, draw, 2 draw, ... and the end of the stock:
// only boards on that cycle reach each other, so only they may be merged.
TEST_P(KlondikeCursorMerge, MergesOnlyCursorsPressingReachesBothWays) {
  const CursorPair& p = GetParam();
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), p.draw);
  KlondikeState a = initialState(deal);
  a.deckMask = (1u << p.stockLeft) - 1;
  a.deckLen = static_cast<std::uint8_t>(p.stockLeft);
  KlondikeState b = a;
  a.cursor = static_cast<std::uint8_t>(p.a);
  b.cursor = static_cast<std::uint8_t>(p.b);
  PackedState pa, pb;
  EXPECT_EQ(packState(a, pa, false, p.draw) == packState(b, pb, false, p.draw), p.alike);
  EXPECT_EQ(stateHash(a, false, p.draw) == stateHash(b, false, p.draw), p.alike);
  EXPECT_NE(packState(a, pa, true, p.draw), packState(b, pb, true, p.draw));
}

INSTANTIATE_TEST_SUITE_P(Cursors, KlondikeCursorMerge,
                         ::testing::Values(CursorPair{1, 24, 0, 7, true}, CursorPair{1, 5, 5, 2, true},
                                           CursorPair{3, 24, 0, 3, true}, CursorPair{3, 24, 21, 24, true},
                                           CursorPair{3, 10, 9, 10, true}, CursorPair{3, 10, 10, 0, true},
                                           CursorPair{3, 24, 0, 1, false}, CursorPair{3, 24, 1, 4, false},
                                           CursorPair{3, 10, 8, 10, false}, CursorPair{3, 11, 10, 11, false}));

}  // namespace
}  // namespace dealgen
