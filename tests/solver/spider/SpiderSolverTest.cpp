/*
 * Runs the deal solver on numbered test deals of one, two and four suits and has checkSpiderRecord
 * replay the solutions in the library's text form. Further tests solve the same deal twice to show
 * that the result is repeatable, spend the position budget or the clock, and hand in a short deal.
 * The deals depend only on their number, so a failure can be repeated by running the same
 * parameter again.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/solver/spider/SpiderTestSupport.h"
#include "solver/spider/SpiderBoard.h"
#include "tools/dealgen/SpiderRecordCheck.h"
#include "solver/spider/SpiderSolver.h"

namespace dealgen {
namespace {

// Generous wall clock so that only the position budget decides, also under sanitizers.
constexpr double kSeconds = 600;

// The parameter is the deal number passed to testDeal.
class SpiderSolverDealTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SpiderSolverDealTest, SolutionReplaysToAWinOnTheRulesBoard) {
  const std::vector<std::uint8_t> deal = testDeal(GetParam());
  const std::optional<SpiderSolution> solution = solveSpiderOneSuit(deal, kSeconds);
  ASSERT_TRUE(solution.has_value());
  // A solution longer than the step limit would fail here even if it wins.
  EXPECT_LE(solution->actions.size(), static_cast<std::size_t>(kSpiderMaxSteps));
  EXPECT_EQ(checkSpiderRecord(recordText(deal), recordText(solution->actions), recordText(solution->oneCardSteps)),
            std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpiderSolverDealTest, ::testing::Values(11u, 12u, 13u, 14u));

// Any count other than 4 is taken as two suits, so this is not meant for one-suit deals.
VOK::SPIDER::SPIType suitedType(int suits) {
  return suits == 4 ? VOK::SPIDER::SPIType::SPIFourSuit : VOK::SPIDER::SPIType::SPITwoSuit;
}

// Budget and weights both depend on the suit count and have to be set together. The clock is set
// far out, so that the search ends at the same point on a slow machine as on a fast one.
SpiderSolveReport solveSuited(std::uint64_t number, int suits) {
  SpiderSolveLimits limits;
  limits.seconds = kSeconds;
  limits.positions = suits == 2 ? kSpiderTwoSuitPositions : kSpiderFourSuitPositions;
  limits.weights = spiderWeightsFor(suits);
  return solveSpiderReport(testDeal(number), suits, limits);
}

// (deal number, suits)
class SpiderSuitedSolverTest : public ::testing::TestWithParam<std::pair<std::uint64_t, int>> {};

// Moves carry same-suit runs only and completed runs go home at once, as the rules board checks.
TEST_P(SpiderSuitedSolverTest, SolutionReplaysToAWinOnTheRulesBoardOfItsSuitCount) {
  const auto [number, suits] = GetParam();
  const SpiderSolveReport report = solveSuited(number, suits);
  ASSERT_TRUE(report.solution.has_value());
  // Checked apart from the solution, because the report carries its own mark for lines that are
  // too long.
  EXPECT_FALSE(report.tooLong);
  EXPECT_LE(report.solution->actions.size(), static_cast<std::size_t>(kSpiderMaxSteps));
  EXPECT_EQ(checkSpiderRecord(recordText(testDeal(number)), recordText(report.solution->actions),
                              recordText(report.solution->oneCardSteps), suitedType(suits)),
            std::nullopt);
}

// Deals 11 and 12 are played with two suits, 13 and 14 with four.
INSTANTIATE_TEST_SUITE_P(Deals, SpiderSuitedSolverTest,
                         ::testing::Values(std::pair<std::uint64_t, int>(11, 2), std::pair<std::uint64_t, int>(12, 2),
                                           std::pair<std::uint64_t, int>(13, 4), std::pair<std::uint64_t, int>(14, 4)));

TEST(SpiderSolverTest, SameSuitedDealGivesTheSameSolution) {
  const SpiderSolveReport first = solveSuited(12, 2);
  const SpiderSolveReport second = solveSuited(12, 2);
  ASSERT_TRUE(first.solution.has_value());
  ASSERT_TRUE(second.solution.has_value());
  // Equal position counts show that the two searches did the same amount of work, which equal
  // solutions alone would not.
  EXPECT_EQ(first.positions, second.positions);
  EXPECT_EQ(first.solution->actions, second.solution->actions);
  EXPECT_EQ(first.solution->oneCardSteps, second.solution->oneCardSteps);
}

// The one-suit entry point returns no report, so only the actions and the one-card steps can be
// compared.
TEST(SpiderSolverTest, SameDealGivesTheSameSolution) {
  const std::vector<std::uint8_t> deal = testDeal(21);
  const auto first = solveSpiderOneSuit(deal, kSeconds);
  const auto second = solveSpiderOneSuit(deal, kSeconds);
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(first->actions, second->actions);
  EXPECT_EQ(first->oneCardSteps, second->oneCardSteps);
}

TEST(SpiderSolverTest, StopsUnsolvedWhenThePositionBudgetIsSpent) {
  SpiderSolveLimits limits;
  limits.seconds = kSeconds;
  // The budget has to stay too small for deal 31: a solution found within it would fail the test.
  limits.positions = 2000;
  const SpiderSolveReport report = solveSpiderOneSuitReport(testDeal(31), limits);
  EXPECT_FALSE(report.solution.has_value());
  // The budget is booked per expanded position, so it is overrun by one position's moves at most.
  EXPECT_GT(report.positions, limits.positions);
  // The upper bound fails if the search expands further positions after the budget has run out.
  EXPECT_LE(report.positions, limits.positions + SpiderBoard::kMostMoves);
}

TEST(SpiderSolverTest, StopsUnsolvedWhenTheClockIsSpent) {
  SpiderSolveLimits limits;
  // With no time at all, the count may still reach the moves of one position, but not more.
  limits.seconds = 0;
  const SpiderSolveReport report = solveSpiderOneSuitReport(testDeal(32), limits);
  EXPECT_FALSE(report.solution.has_value());
  EXPECT_LE(report.positions, static_cast<std::uint64_t>(SpiderBoard::kMostMoves));
}

TEST(SpiderSolverTest, RefusesADealThatIsNotComplete) {
  std::vector<std::uint8_t> deal = testDeal(33);
  // One card short, 103 instead of 104. The time limit is the usual one, so the empty result comes
  // from the deal and not from the clock.
  deal.pop_back();
  EXPECT_FALSE(solveSpiderOneSuit(deal, kSeconds).has_value());
}

}  // namespace
}  // namespace dealgen
