/*
 * Runs the deal solver on fixed and shuffled deals under both draws. A solution goes from solver
 * moves through toKlondikeActions to checkKlondikeRecord, where nullopt means that the record
 * stands. Other tests check that a dead deal is proven lost and that the expansions spent add up
 * by phase. The last one goes through DealSolver, which hands out finished records.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tools/dealgen/DealShuffler.h"
#include "tools/dealgen/DealSolver.h"
#include "solver/klondike/KlondikeActions.h"
#include "tools/dealgen/KlondikeRecordCheck.h"
#include "solver/klondike/KlondikeSolver.h"

namespace dealgen {
namespace {

using VOK::SOLITAIRE::SOLDrawType;

SOLDrawType drawType(int draw) { return draw == 1 ? SOLDrawType::Draw1 : SOLDrawType::Draw3; }

// The two allowances are separate: a solve may spend up to 40000 expansions on the search and 4000
// more on shortening, 44000 in all.
KlondikeSolverOptions smallBudget() {
  KlondikeSolverOptions o;
  o.maxExpansions = 40000;
  o.shorteningExpansions = 4000;
  return o;
}

class KlondikeSolverDraw : public ::testing::TestWithParam<int> {};

// The expected length counts game actions. Under draw one it is 52 + 24 = 76; under draw three the
// 24 stock cards take (24 + 2) / 3 = 8 turns, which gives 60.
TEST_P(KlondikeSolverDraw, EasyDealIsSolvedAndReplaysToAWin) {
  const int draw = GetParam();
  auto deal = testing::easyDeal();
  KlondikeSolver solver(smallBudget());
  KlondikeDeal compact = makeKlondikeDeal(deal, draw);
  KlondikeSolveResult result = solver.solve(compact);
  ASSERT_TRUE(result.solved);
  auto actions = toKlondikeActions(compact, result.moves);
  EXPECT_EQ(static_cast<int>(actions.size()), result.steps);
  // 52 cards home, each stock card turned once.
  EXPECT_EQ(result.steps, 52 + (24 + draw - 1) / draw);
  EXPECT_EQ(checkKlondikeRecord(commaText(deal), commaText(actions), drawType(draw)), std::nullopt);
}

TEST_P(KlondikeSolverDraw, DeadDealIsProvenUnsolvable) {
  KlondikeSolver solver(smallBudget());
  KlondikeSolveResult result = solver.solve(makeKlondikeDeal(testing::deadDeal(), GetParam()));
  EXPECT_FALSE(result.solved);
  // Not solved could also mean that the budget ran out; exhausted is what makes it a proof.
  EXPECT_TRUE(result.exhausted);
}

TEST_P(KlondikeSolverDraw, RandomDealsGiveReplayableSolutionsWithinTheBudget) {
  const int draw = GetParam();
  DealShuffler shuffler(7);
  KlondikeSolverOptions options = smallBudget();
  // One solver takes all six deals in turn, so anything left over from one deal would have to
  // leave the next unharmed.
  KlondikeSolver solver(options);
  int solved = 0;
  for (int n = 0; n < 6; ++n) {
    auto deal = shuffler.deal(static_cast<std::uint64_t>(n), 52);
    KlondikeDeal compact = makeKlondikeDeal(deal, draw);
    KlondikeSolveResult result = solver.solve(compact);
    EXPECT_LE(result.expansions, options.maxExpansions + options.shorteningExpansions);
    if (!result.solved) continue;
    ++solved;
    auto actions = toKlondikeActions(compact, result.moves);
    EXPECT_EQ(static_cast<int>(actions.size()), result.steps);
    // Shortening may keep the first solution or cut it, but never hand back a longer one.
    EXPECT_LE(result.steps, result.firstSolutionSteps);
    EXPECT_EQ(checkKlondikeRecord(commaText(deal), commaText(actions), drawType(draw)), std::nullopt) << "deal " << n;
  }
  EXPECT_GT(solved, 0);
}

// Every expansion is booked to exactly one phase, and a verdict names the phase whose search
// gave it (none when the board was decided before any search ran).
TEST_P(KlondikeSolverDraw, SpendBooksEveryExpansionToAPhase) {
  const int draw = GetParam();
  // Starts from the options tuned for this draw, not from smallBudget, and lowers only the two
  // allowances.
  KlondikeSolverOptions options = KlondikeSolverOptions::forDraw(draw);
  options.maxExpansions = 30000;
  options.shorteningExpansions = 3000;
  KlondikeSolver solver(options);
  DealShuffler shuffler(11);
  std::vector<std::vector<std::uint8_t>> deals{testing::easyDeal(), testing::deadDeal()};
  for (int n = 0; n < 8; ++n) deals.push_back(shuffler.deal(static_cast<std::uint64_t>(n), 52));
  std::set<int> phasesSeen;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    KlondikeSolveResult r = solver.solve(makeKlondikeDeal(deals[i], draw));
    const KlondikeSpend& spend = r.spend;
    std::int64_t booked = 0;
    for (std::int64_t e : spend.expansions) booked += e;
    EXPECT_EQ(booked, r.expansions) << "deal " << i;
    const bool decided = r.solved || r.exhausted;
    phasesSeen.insert(spend.decidedBy);
    // kPhases stands for no phase at all. It is sorted out in these first branches because the
    // last one uses decidedBy as an index into the expansions.
    if (!decided) {
      EXPECT_EQ(spend.decidedBy, KlondikeSpend::kPhases) << "deal " << i;
    } else if (spend.decidedBy == KlondikeSpend::kPhases) {
      EXPECT_EQ(r.expansions, 0) << "deal " << i;  // trivially won, or stuck cards at the root
    } else {
      // Shortening starts from a win already found, so it can never be the phase that decides.
      EXPECT_NE(spend.decidedBy, KlondikeSpend::Shortening) << "deal " << i;
      EXPECT_GT(spend.expansions[spend.decidedBy], 0) << "deal " << i;
    }
    // A lost deal has no line to shorten, so nothing may be booked there.
    if (r.exhausted) {
      EXPECT_EQ(spend.expansions[KlondikeSpend::Shortening], 0) << "deal " << i;
    }
  }
  EXPECT_TRUE(phasesSeen.count(KlondikeSpend::Beams));  // the easy deal at least
}

INSTANTIATE_TEST_SUITE_P(Draws, KlondikeSolverDraw, ::testing::Values(1, 3));

// Both deals go through the same solver object. The easy one must come back as a record of the
// very deal given, with nothing rejected; the dead one must give no record and say that this was
// proven, not just that the budget ended.
TEST(DealSolver, HandsOutOnlyCheckedRecordsAndReportsDeadDeals) {
  SolveBudget budget;
  budget.klondikeExpansions = 20000;
  budget.klondikeShortening = 2000;
  DealSolver solver(RuleSet::KlondikeDrawOne, budget);
  SolveOutcome easy = solver.solve(testing::easyDeal());
  ASSERT_TRUE(easy.record.has_value());
  EXPECT_EQ(easy.record->deal, testing::easyDeal());
  EXPECT_TRUE(easy.rejected.empty());
  SolveOutcome dead = solver.solve(testing::deadDeal());
  EXPECT_FALSE(dead.record.has_value());
  EXPECT_TRUE(dead.provenUnsolvable);
}

}  // namespace
}  // namespace dealgen
