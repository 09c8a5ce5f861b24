#include <gtest/gtest.h>

#include "tests/dealgen/KlondikeTestDeals.h"
#include "tools/dealgen/KlondikeRules.h"

namespace dealgen {
namespace {

constexpr SolverCard solverCard(int rank, int suit) { return static_cast<SolverCard>(rank * 4 + suit); }

// Column 0 holds eight of hearts and seven of spades, column 1 the eight of diamonds; the
// other columns are empty and nothing lies face down.
KlondikeState runSplitBoard(const KlondikeDeal& deal) {
  KlondikeState s = initialState(deal);
  s.down.fill(0);
  s.upLen.fill(0);
  s.up[0][0] = solverCard(7, 3);
  s.up[0][1] = solverCard(6, 0);
  s.upLen[0] = 2;
  s.up[1][0] = solverCard(7, 2);
  s.upLen[1] = 1;
  return s;
}

std::vector<KlondikeMove> tableauMoves(const KlondikeRules& rules, const KlondikeState& s) {
  MoveList moves;
  int n = rules.generate(s, moves);
  std::vector<KlondikeMove> out;
  for (int i = 0; i < n; ++i)
    if (moves[i].kind == MoveKind::TableauToTableau) out.push_back(moves[i]);
  return out;
}

TEST(KlondikeRules, PartOfARunMovesOnlyWhenAskedFor) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeState s = runSplitBoard(deal);
  EXPECT_TRUE(tableauMoves(KlondikeRules(deal), s).empty());

  KlondikeRules partial(deal, true);
  auto moves = tableauMoves(partial, s);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].from, 0);
  EXPECT_EQ(moves[0].to, 1);
  EXPECT_EQ(moves[0].start, 1);
  EXPECT_EQ(KlondikeMove::unpack(moves[0].pack()).start, 1);
  partial.apply(s, moves[0]);
  ASSERT_EQ(s.upLen[0], 1);
  EXPECT_EQ(s.up[0][0], solverCard(7, 3));
  ASSERT_EQ(s.upLen[1], 2);
  EXPECT_EQ(s.up[1][1], solverCard(6, 0));
}

int talonToTableauMoves(const KlondikeRules& rules, const KlondikeState& s) {
  MoveList moves;
  int n = rules.generate(s, moves), count = 0;
  for (int i = 0; i < n; ++i) count += moves[i].kind == MoveKind::TalonToTableau;
  return count;
}

// Column 0 holds one face-down card under `runBottom`, column 1 the six of hearts; the
// stock (aces to sixes) has both black fives, which fit on the six.
KlondikeState lazyBoard(const KlondikeDeal& deal, SolverCard runBottom) {
  KlondikeState s = initialState(deal);
  s.down.fill(0);
  s.upLen.fill(0);
  s.down[0] = 1;
  s.up[0][0] = runBottom;
  s.upLen[0] = 1;
  s.up[1][0] = solverCard(5, 3);
  s.upLen[1] = 1;
  return s;
}

TEST(KlondikeRules, LazyPlaysWaitForARunThatCouldFollow) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeRules eager(deal), lazy(deal);
  lazy.setLazyPlays(true);
  const KlondikeState blocked = lazyBoard(deal, solverCard(8, 0));  // nine of spades: nothing lower
  EXPECT_EQ(talonToTableauMoves(eager, blocked), 2);
  EXPECT_EQ(talonToTableauMoves(lazy, blocked), 0);
  const KlondikeState direct = lazyBoard(deal, solverCard(3, 3));  // four of hearts fits a black five
  EXPECT_EQ(talonToTableauMoves(lazy, direct), 2);
  const KlondikeState chained = lazyBoard(deal, solverCard(2, 0));  // three of spades, over a red four
  EXPECT_EQ(talonToTableauMoves(lazy, chained), 2);
  const KlondikeState wrongColour = lazyBoard(deal, solverCard(3, 0));  // four of spades never fits a black five
  EXPECT_EQ(talonToTableauMoves(lazy, wrongColour), 0);
}

}  // namespace
}  // namespace dealgen
