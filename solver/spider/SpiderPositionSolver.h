#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/spider/SpiderPosition.h"
#include "solver/spider/SpiderSolution.h"

namespace dealgen {

enum class SpiderVerdict {
  Solved,   // a winning line comes with the answer
  Unknown,  // none found within the budget; the beams prove no loss, so none is claimed
};

struct SpiderLimits {
  std::uint64_t positions = 4'000'000;  // generated positions; about 1 s of one core
  int maxMoves = 247;  // moves of the line besides foundation steps; the record format holds 255 steps
};

struct SpiderAnswer {
  SpiderVerdict verdict = SpiderVerdict::Unknown;
  SpiderSolution solution;  // the game's actions from the position, one-card steps marked
  std::uint64_t positions = 0;
  bool cancelled = false;
};

// Solves any one-suit position checkSpiderPosition accepts. Safe on several threads at
// once; `cancel`, when set from another thread, stops it soon.
SpiderAnswer solveSpiderPosition(const SpiderPosition& position, const SpiderLimits& limits = {},
                                 const std::atomic<bool>* cancel = nullptr);

}  // namespace dealgen
