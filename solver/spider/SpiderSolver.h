#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/spider/SearchBudget.h"
#include "solver/spider/SpiderBoard.h"
#include "solver/spider/SpiderMove.h"
#include "solver/spider/SpiderSolution.h"
#include "solver/spider/SpiderWeights.h"

namespace dealgen {

// Most steps a library solution may have, deals and foundation steps included.
constexpr int kSpiderMaxSteps = 255;
// Positions one solve may generate by default (about 0.8 s on one core of the build machine):
// the limit that normally ends a hopeless search, so results do not depend on machine speed.
constexpr std::uint64_t kSpiderDefaultPositions = 4'000'000;

struct SpiderSolveLimits {
  double seconds = 1.0;
  std::uint64_t positions = kSpiderDefaultPositions;
  SpiderWeights weights{};
};

// What a solve found and what it spent.
struct SpiderSolveReport {
  std::optional<SpiderSolution> solution;
  std::uint64_t positions = 0;
  double seconds = 0;
  int beamWidth = 0;
  int stepsFound = 0;  // steps of the first solution, before shortening
  bool tooLong = false;  // a line was found, but even shortened none fits 255 steps
};

// Position budgets by suit count for the library's two- and four-suit deals: about 2 s and
// 10 s of one core of the build machine.
constexpr std::uint64_t kSpiderTwoSuitPositions = 8'000'000;
constexpr std::uint64_t kSpiderFourSuitPositions = 40'000'000;

// The score weights the searches start from for a suit count (1, 2 or 4).
SpiderWeights spiderWeightsFor(int suits);

// deal: the 104 one-suit card indices in layout order; budgetSeconds: wall-clock budget for this deal.
std::optional<SpiderSolution> solveSpiderOneSuit(const std::vector<std::uint8_t>& deal, double budgetSeconds);

// The beam passes from `start`, narrow ones first, until one wins within `maxMoves` moves;
// `width` becomes the beam that did.
std::optional<std::vector<SpiderMove>> findSpiderLine(const SpiderBoard& start, const SpiderWeights& weights, int maxMoves,
                                                     SearchBudget& budget, int& width);
// The same with the passes of a suit count (1, 2 or 4) for a position in play: a narrow beam
// first, then the ones its fresh deals are solved with.
std::optional<std::vector<SpiderMove>> findSpiderLine(const SpiderBoard& start, int suits, const SpiderWeights& weights,
                                                     int maxMoves, SearchBudget& budget, int& width);
// A shorter winning line than `moves` from `start` where two-move shortcuts find one.
std::vector<SpiderMove> shortenSpiderLine(const SpiderBoard& start, const std::vector<SpiderMove>& moves,
                                          SearchBudget& budget);

SpiderSolveReport solveSpiderOneSuitReport(const std::vector<std::uint8_t>& deal, const SpiderSolveLimits& limits);

// deal: the 104 supply positions (0..103) of a suit count in layout order (see SpiderBoard);
// suits: 1, 2 or 4. One suit runs the one-suit passes above.
SpiderSolveReport solveSpiderReport(const std::vector<std::uint8_t>& deal, int suits, const SpiderSolveLimits& limits);

}  // namespace dealgen
