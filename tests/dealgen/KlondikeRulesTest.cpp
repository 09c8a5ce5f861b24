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

}  // namespace
}  // namespace dealgen
