/*
 * Solves a one-suit Spider deal by beam search, shortens the line found and encodes it for the
 * library. Widths are tried from narrow to wide, and the first that finds a win ends the search.
 * One budget covers both searching and shortening, so time spent on failed widths is gone for the
 * later stages.
 */
#include "tools/dealgen/spider/SpiderSolver.h"

#include "tools/dealgen/spider/SearchBudget.h"
#include "tools/dealgen/spider/SpiderBeamSearch.h"
#include "tools/dealgen/spider/SpiderBoard.h"
#include "tools/dealgen/spider/SpiderPathShortener.h"
#include "tools/dealgen/spider/SpiderSolutionEncoder.h"

namespace dealgen {
namespace {

constexpr int kFoundationSteps = SpiderBoard::kRuns;
// Beam moves leave out the foundation steps, so one step per run is set aside to keep the encoded
// solution within the step limit.
constexpr int kMaxMoves = kSpiderMaxSteps - kFoundationSteps;
constexpr int kShortcutDepth = 2;
constexpr int kWidths[] = {128, 512, 2048, 8192};

// Takes the board by value, so the replay leaves the caller's start position untouched.
bool replaysToWin(SpiderBoard board, const std::vector<SpiderMove>& moves) {
  for (const SpiderMove& move : moves) board.apply(move);
  return board.won();
}

}  // namespace

SpiderSolveReport solveSpiderOneSuitReport(const std::vector<std::uint8_t>& deal, const SpiderSolveLimits& limits) {
  SpiderSolveReport report;
  // Anything but a full 104-card deal yields an empty report, with no solution and no search.
  if (deal.size() != 104) return report;
  const SpiderBoard start(deal);
  SearchBudget budget(limits.seconds, limits.positions);
  SpiderBeamSearch beam(start, limits.weights, kMaxMoves);
  for (const int width : kWidths) {
    std::optional<std::vector<SpiderMove>> moves = beam.run(width, budget);
    // A win found just as the budget ran out is still used; only an exhausted budget without moves
    // stops the widening.
    if (budget.exhausted() && !moves) break;
    if (!moves) continue;
    report.beamWidth = width;
    report.stepsFound = static_cast<int>(moves->size()) + kFoundationSteps;
    SpiderPathShortener shortener(start, kShortcutDepth);
    std::vector<SpiderMove> shorter = shortener.shorten(*moves, budget);
    // Falls back to the beam's own line if the shortened one doesn't reach a win on replay.
    if (!replaysToWin(start, shorter)) shorter = *moves;
    SpiderSolution solution = encodeSpiderSolution(start, shorter);
    // A solution over the limit is left out, but beamWidth and stepsFound stay set, so the report
    // still shows that a win was found.
    if (solution.actions.size() <= kSpiderMaxSteps) report.solution = std::move(solution);
    break;
  }
  report.positions = budget.spent();
  report.seconds = budget.elapsedSeconds();
  return report;
}

std::optional<SpiderSolution> solveSpiderOneSuit(const std::vector<std::uint8_t>& deal, double budgetSeconds) {
  SpiderSolveLimits limits;
  limits.seconds = budgetSeconds;
  return solveSpiderOneSuitReport(deal, limits).solution;
}

}  // namespace dealgen
