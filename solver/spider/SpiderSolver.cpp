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
// With more suits a beam may run past the step limit: the shortener often brings such a line
// back under it.
constexpr int kSuitedMaxMoves = 400;
constexpr int kShortcutDepth = 2;

// Beam passes in order, narrow ones first. A pass that dies out is retried with slightly
// different weights before the beam is widened: another view of the position costs less than
// a wider beam and rescues most of the deals the first pass misses.
struct Pass {
  int width;
  int variant;
};
constexpr Pass kPasses[] = {{128, 0}, {128, 1}, {128, 2}, {128, 3}, {512, 0}, {512, 1}, {2048, 0}, {8192, 0}};
// With more suits the first beams die out more often; wider ones are cheaper than many retries.
constexpr Pass kTwoSuitPasses[] = {{256, 0}, {256, 1}, {256, 2}, {1024, 0}, {1024, 1}, {4096, 0}, {16384, 0}};
constexpr Pass kFourSuitPasses[] = {{512, 0}, {512, 1}, {2048, 0}, {2048, 1}, {8192, 0}, {32768, 0}};
// A verdict in play asks about positions part-way through, most of them easy: one narrow beam
// first answers those in a fraction of the time (on positions along library solutions, medians
// fell from 24 to 14 ms for one suit, 51 to 16 ms for two and 135 to 37 ms for four), and the
// deal's own passes follow for the rest. Four suits then try more views of the position at 512
// rather than the widest beams, which rarely finish within a verdict's budget (unknown verdicts
// 9.2 % instead of 10.4 % of 628 positions).
constexpr Pass kVerdictPasses[] = {{64, 0}, {128, 0}, {128, 1}, {128, 2}, {128, 3}, {512, 0}, {512, 1}, {2048, 0}, {8192, 0}};
constexpr Pass kVerdictTwoSuitPasses[] = {{64, 0}, {256, 0}, {256, 1}, {256, 2}, {1024, 0}, {1024, 1}, {4096, 0}, {16384, 0}};
constexpr Pass kVerdictFourSuitPasses[] = {{128, 0}, {512, 0}, {512, 1}, {512, 4}, {512, 5}, {512, 6}, {2048, 0}};

SpiderWeights variantOf(SpiderWeights w, int variant) {
  switch (variant) {
    case 1: w.buried -= 1; break;
    case 2: w.dealLeft += 6; break;
    case 3: w.down += 1; break;
    case 4: w.buried += 1; break;
    case 5: w.offSuit -= 2; break;
    case 6: w.kingBase += 2; break;
    default: break;
  }
  return w;
}

bool replaysToWin(SpiderBoard board, const std::vector<SpiderMove>& moves) {
  for (const SpiderMove& move : moves) board.apply(move);
  return board.won();
}

// Shortens a winning line and keeps it in the report when it fits the step limit; false when
// even the shortened line is too long to store.
bool keepShortened(const SpiderBoard& start, const std::vector<SpiderMove>& moves, SearchBudget& budget,
                   SpiderSolveReport& report) {
  if (report.stepsFound == 0) report.stepsFound = static_cast<int>(moves.size()) + kFoundationSteps;
  SpiderSolution solution = encodeSpiderSolution(start, shortenSpiderLine(start, moves, budget));
  if (solution.actions.size() > kSpiderMaxSteps) {
    report.tooLong = true;
    return false;
  }
  report.solution = std::move(solution);
  report.tooLong = false;
  return true;
}

// Runs the passes until one finds a line. One suit stops at the first line found (its beams
// cannot exceed the step limit); more suits go on to the next pass while the line is too long.
template <std::size_t N>
SpiderSolveReport solveWithPasses(const std::vector<std::uint8_t>& deal, int suits, const Pass (&passes)[N],
                                  const SpiderSolveLimits& limits) {
  SpiderSolveReport report;
  if (deal.size() != SpiderBoard::kCards) return report;
  const SpiderBoard start(deal, suits);
  SearchBudget budget(limits.seconds, limits.positions);
  const int maxMoves = suits == 1 ? kMaxMoves : kSuitedMaxMoves;
  for (const Pass& pass : passes) {
    SpiderBeamSearch beam(start, variantOf(limits.weights, pass.variant), maxMoves);
    std::optional<std::vector<SpiderMove>> moves = beam.run(pass.width, budget);
    if (budget.exhausted() && !moves) break;
    if (!moves) continue;
    report.beamWidth = pass.width;
    if (keepShortened(start, *moves, budget, report) || suits == 1 || budget.exhausted()) break;
  }
  report.positions = budget.spent();
  report.seconds = budget.elapsedSeconds();
  return report;
}

template <std::size_t N>
std::optional<std::vector<SpiderMove>> firstLine(const SpiderBoard& start, const Pass (&passes)[N],
                                                const SpiderWeights& weights, int maxMoves, SearchBudget& budget,
                                                int& width) {
  for (const Pass& pass : passes) {
    SpiderBeamSearch beam(start, variantOf(weights, pass.variant), maxMoves);
    std::optional<std::vector<SpiderMove>> moves = beam.run(pass.width, budget);
    if (budget.exhausted() && !moves) break;
    if (!moves) continue;
    width = pass.width;
    return moves;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<SpiderMove>> findSpiderLine(const SpiderBoard& start, const SpiderWeights& weights, int maxMoves,
                                                     SearchBudget& budget, int& width) {
  return firstLine(start, kPasses, weights, maxMoves, budget, width);
}

std::optional<std::vector<SpiderMove>> findSpiderLine(const SpiderBoard& start, int suits, const SpiderWeights& weights,
                                                     int maxMoves, SearchBudget& budget, int& width) {
  if (suits == 2) return firstLine(start, kVerdictTwoSuitPasses, weights, maxMoves, budget, width);
  if (suits == 4) return firstLine(start, kVerdictFourSuitPasses, weights, maxMoves, budget, width);
  return firstLine(start, kVerdictPasses, weights, maxMoves, budget, width);
}

std::vector<SpiderMove> shortenSpiderLine(const SpiderBoard& start, const std::vector<SpiderMove>& moves,
                                          SearchBudget& budget) {
  SpiderPathShortener shortener(start, kShortcutDepth);
  std::vector<SpiderMove> shorter = shortener.shorten(moves, budget);
  return replaysToWin(start, shorter) ? shorter : moves;
}

SpiderWeights spiderWeightsFor(int suits) {
  // A piece lying on the next rank of another suit must still move once more than it seems:
  // scoring it twice over steers the beams to same-suit builds (on 200 four-suit deals the
  // solve rate rose from 93 % to 99 % and the positions per deal fell by half).
  SpiderWeights w;
  if (suits > 1) w.offSuit = 4;
  return w;
}

SpiderSolveReport solveSpiderOneSuitReport(const std::vector<std::uint8_t>& deal, const SpiderSolveLimits& limits) {
  return solveWithPasses(deal, 1, kPasses, limits);
}

SpiderSolveReport solveSpiderReport(const std::vector<std::uint8_t>& deal, int suits, const SpiderSolveLimits& limits) {
  if (suits == 2) return solveWithPasses(deal, 2, kTwoSuitPasses, limits);
  if (suits == 4) return solveWithPasses(deal, 4, kFourSuitPasses, limits);
  return solveSpiderOneSuitReport(deal, limits);
}

std::optional<SpiderSolution> solveSpiderOneSuit(const std::vector<std::uint8_t>& deal, double budgetSeconds) {
  SpiderSolveLimits limits;
  limits.seconds = budgetSeconds;
  return solveSpiderOneSuitReport(deal, limits).solution;
}

}  // namespace dealgen
