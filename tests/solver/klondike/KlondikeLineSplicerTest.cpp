#include <gtest/gtest.h>

#include "solver/klondike/KlondikeActions.h"
#include "solver/klondike/KlondikeLineSplicer.h"
#include "solver/klondike/KlondikeSolver.h"
#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tests/solver/klondike/KlondikeTestLines.h"
#include "tools/dealgen/DealShuffler.h"
#include "tools/dealgen/DealSolver.h"
#include "tools/dealgen/KlondikeRecordCheck.h"

namespace dealgen {
namespace {

using VOK::SOLITAIRE::SOLDrawType;

SOLDrawType drawType(int draw) { return draw == 1 ? SOLDrawType::Draw1 : SOLDrawType::Draw3; }

// The line as the game's actions, checked on the rules board: nullopt when it wins.
std::optional<std::string> replayProblem(const std::vector<std::uint8_t>& cards, const KlondikeDeal& deal,
                                         const std::vector<KlondikeMove>& moves) {
  return checkKlondikeRecord(commaText(cards), commaText(toKlondikeActions(deal, moves)), drawType(deal.draw));
}

TEST(KlondikeLineSplicer, TakesTheCardsPassedByOnTheWayRoundInsteadOfOnTheNextRound) {
  // The easy deal turns the four aces first, then the twos. Passing the third and fourth aces
  // and taking them only on the next round costs a round of presses; taking them as they come
  // costs one press per stock card, the least there is.
  const auto cards = testing::easyDeal();
  const KlondikeDeal deal = makeKlondikeDeal(cards, 1);
  const KlondikeRules rules(deal);
  std::vector<int> places{0, 1, 4, 5, 2, 3};
  for (int p = 6; p < kStockSize; ++p) places.push_back(p);
  const std::vector<KlondikeMove> wasteful = testing::homeLine(rules, places);
  ASSERT_GT(stepsOf(wasteful), 52 + kStockSize);
  ASSERT_EQ(replayProblem(cards, deal, wasteful), std::nullopt);

  std::int64_t expansions = 0;
  const std::vector<KlondikeMove> spliced = KlondikeLineSplicer(rules, 2000).shorten(wasteful, 100000, expansions);
  EXPECT_EQ(stepsOf(spliced), 52 + kStockSize);
  EXPECT_EQ(replayProblem(cards, deal, spliced), std::nullopt);
  EXPECT_GT(expansions, 0);
  EXPECT_LE(expansions, 100000);
}

TEST(KlondikeLineSplicer, KeepsWithinItsBudgetAndLeavesALineItCannotBeatAsItIs) {
  // The shortest line of the easy deal: nothing to splice; with no budget nothing is searched.
  const auto cards = testing::easyDeal();
  const KlondikeDeal deal = makeKlondikeDeal(cards, 1);
  const KlondikeRules rules(deal);
  std::vector<int> places;
  for (int p = 0; p < kStockSize; ++p) places.push_back(p);
  const std::vector<KlondikeMove> shortest = testing::homeLine(rules, places);
  for (const std::int64_t budget : {std::int64_t{0}, std::int64_t{50000}}) {
    std::int64_t expansions = 0;
    const std::vector<KlondikeMove> out = KlondikeLineSplicer(rules, 2000).shorten(shortest, budget, expansions);
    EXPECT_LE(expansions, budget);
    ASSERT_EQ(out.size(), shortest.size()) << "budget " << budget;
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].pack(), shortest[i].pack()) << "move " << i;
  }
}

struct ShuffledCase {
  int draw;
  std::uint64_t seed;
};

class KlondikeLineSplicerDeals : public ::testing::TestWithParam<ShuffledCase> {};

// Lines of a solver that does not splice, on shuffled deals: every spliced line still wins on
// the rules board, is never longer, and some get shorter.
TEST_P(KlondikeLineSplicerDeals, SplicedLinesWinOnTheRulesBoardAndSomeAreShorter) {
  const auto [draw, seed] = GetParam();
  KlondikeSolverOptions options = KlondikeSolverOptions::forDraw(draw);
  options.maxExpansions = 40000;
  options.shorteningExpansions = 4000;
  options.splicePerBoard = 0;
  options.proofShare = 0;  // the library's searches
  KlondikeSolver solver(options);
  const DealShuffler shuffler(seed);
  int solved = 0, shorter = 0;
  for (std::uint64_t n = 0; n < 8; ++n) {
    SCOPED_TRACE("deal " + std::to_string(n));
    const auto cards = shuffler.deal(n, 52);
    const KlondikeDeal deal = makeKlondikeDeal(cards, draw);
    const KlondikeSolveResult result = solver.solve(deal);
    if (!result.solved) continue;
    ++solved;
    const KlondikeRules rules(deal);
    std::int64_t expansions = 0;
    const std::vector<KlondikeMove> spliced = KlondikeLineSplicer(rules, 1500).shorten(result.moves, 60000, expansions);
    EXPECT_LE(stepsOf(spliced), result.steps);
    EXPECT_EQ(replayProblem(cards, deal, spliced), std::nullopt);
    if (stepsOf(spliced) < result.steps) ++shorter;
  }
  EXPECT_GE(solved, 3);
  EXPECT_GE(shorter, 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, KlondikeLineSplicerDeals,
                         ::testing::Values(ShuffledCase{1, 7}, ShuffledCase{1, 990001}, ShuffledCase{3, 7},
                                           ShuffledCase{3, 990001}));

}  // namespace
}  // namespace dealgen
