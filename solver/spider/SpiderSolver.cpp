#include "solver/spider/SpiderSolver.h"

#include "solver/spider/SearchBudget.h"
#include "solver/spider/SpiderBeamSearch.h"
#include "solver/spider/SpiderBoard.h"
#include "solver/spider/SpiderPathShortener.h"
#include "solver/spider/SpiderSolutionEncoder.h"

namespace dealgen {
namespace {

constexpr int kFoundationSteps = SpiderBoard::kRuns;
constexpr int kMaxMoves = kSpiderMaxSteps - kFoundationSteps;
constexpr int kShortcutDepth = 2;

// Beam passes in order, narrow ones first. A pass that dies out is retried with slightly
// different weights before the beam is widened: another view of the position costs less than
// a wider beam and rescues most of the deals the first pass misses.
struct Pass {
  int width;
  int variant;
};
constexpr Pass kPasses[] = {{128, 0}, {128, 1}, {128, 2}, {128, 3}, {512, 0}, {512, 1}, {2048, 0}, {8192, 0}};

SpiderWeights variantOf(SpiderWeights w, int variant) {
  switch (variant) {
    case 1: w.buried -= 1; break;
    case 2: w.dealLeft += 6; break;
    case 3: w.down += 1; break;
    default: break;
  }
  return w;
}

bool replaysToWin(SpiderBoard board, const std::vector<SpiderMove>& moves) {
  for (const SpiderMove& move : moves) board.apply(move);
  return board.won();
}

// Shortens a winning line and keeps it in the report when it fits the step limit.
void keepShortened(const SpiderBoard& start, const std::vector<SpiderMove>& moves, SearchBudget& budget,
                   SpiderSolveReport& report) {
  report.stepsFound = static_cast<int>(moves.size()) + kFoundationSteps;
  SpiderSolution solution = encodeSpiderSolution(start, shortenSpiderLine(start, moves, budget));
  if (solution.actions.size() <= kSpiderMaxSteps) report.solution = std::move(solution);
}

}  // namespace

std::optional<std::vector<SpiderMove>> findSpiderLine(const SpiderBoard& start, const SpiderWeights& weights, int maxMoves,
                                                     SearchBudget& budget, int& width) {
  for (const Pass& pass : kPasses) {
    SpiderBeamSearch beam(start, variantOf(weights, pass.variant), maxMoves);
    std::optional<std::vector<SpiderMove>> moves = beam.run(pass.width, budget);
    if (budget.exhausted() && !moves) break;
    if (!moves) continue;
    width = pass.width;
    return moves;
  }
  return std::nullopt;
}

std::vector<SpiderMove> shortenSpiderLine(const SpiderBoard& start, const std::vector<SpiderMove>& moves,
                                          SearchBudget& budget) {
  SpiderPathShortener shortener(start, kShortcutDepth);
  std::vector<SpiderMove> shorter = shortener.shorten(moves, budget);
  return replaysToWin(start, shorter) ? shorter : moves;
}

SpiderSolveReport solveSpiderOneSuitReport(const std::vector<std::uint8_t>& deal, const SpiderSolveLimits& limits) {
  SpiderSolveReport report;
  if (deal.size() != SpiderBoard::kCards) return report;
  const SpiderBoard start(deal);
  SearchBudget budget(limits.seconds, limits.positions);
  if (auto moves = findSpiderLine(start, limits.weights, kMaxMoves, budget, report.beamWidth))
    keepShortened(start, *moves, budget, report);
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
