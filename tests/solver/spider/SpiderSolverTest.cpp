#include <gtest/gtest.h>

#include "tests/solver/spider/SpiderTestSupport.h"
#include "solver/spider/SpiderBoard.h"
#include "tools/dealgen/SpiderRecordCheck.h"
#include "solver/spider/SpiderSolver.h"

namespace dealgen {
namespace {

// Generous wall clock so that only the position budget decides, also under sanitizers.
constexpr double kSeconds = 600;

class SpiderSolverDealTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SpiderSolverDealTest, SolutionReplaysToAWinOnTheRulesBoard) {
  const std::vector<std::uint8_t> deal = testDeal(GetParam());
  const std::optional<SpiderSolution> solution = solveSpiderOneSuit(deal, kSeconds);
  ASSERT_TRUE(solution.has_value());
  EXPECT_LE(solution->actions.size(), static_cast<std::size_t>(kSpiderMaxSteps));
  EXPECT_EQ(checkSpiderRecord(recordText(deal), recordText(solution->actions), recordText(solution->oneCardSteps)),
            std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpiderSolverDealTest, ::testing::Values(11u, 12u, 13u, 14u));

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
  limits.positions = 2000;
  const SpiderSolveReport report = solveSpiderOneSuitReport(testDeal(31), limits);
  EXPECT_FALSE(report.solution.has_value());
  // The budget is booked per expanded position, so it is overrun by one position's moves at most.
  EXPECT_GT(report.positions, limits.positions);
  EXPECT_LE(report.positions, limits.positions + SpiderBoard::kMostMoves);
}

TEST(SpiderSolverTest, StopsUnsolvedWhenTheClockIsSpent) {
  SpiderSolveLimits limits;
  limits.seconds = 0;
  const SpiderSolveReport report = solveSpiderOneSuitReport(testDeal(32), limits);
  EXPECT_FALSE(report.solution.has_value());
  EXPECT_LE(report.positions, static_cast<std::uint64_t>(SpiderBoard::kMostMoves));
}

TEST(SpiderSolverTest, RefusesADealThatIsNotComplete) {
  std::vector<std::uint8_t> deal = testDeal(33);
  deal.pop_back();
  EXPECT_FALSE(solveSpiderOneSuit(deal, kSeconds).has_value());
}

}  // namespace
}  // namespace dealgen
