#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/spider/SpiderPosition.h"
#include "solver/spider/SpiderSolution.h"

namespace dealgen {

enum class SpiderVerdict {
  Solved,   // a winning line comes with the answer
  Lost,     // every reachable position was visited and none is won
  Unknown,  // no line within the budget, and too many positions to visit them all
};

struct SpiderLimits {
  // Generated positions: about 0.5 s of one core. They bound a question's memory: per position
  // at most one candidate (32 bytes with its sort key, one layer at a time), one link and one
  // entry of the set of positions seen (12 and at most 32 bytes), plus two layers of the widest
  // beam (16,384 boards of 696 bytes): under 350 MB in the worst case, under 90 MB measured.
  std::uint64_t positions = 4'000'000;
  int maxMoves = 247;  // one suit: moves of the line besides foundation steps (the record holds 255 steps)
  int suitedMaxMoves = 400;  // two and four suits, where beams wander longer before they win
  // Distinct positions the proof of loss may visit when the beams find no line (0: no proof).
  std::size_t proofPositions = 40'000;
};

struct SpiderAnswer {
  SpiderVerdict verdict = SpiderVerdict::Unknown;
  SpiderSolution solution;  // the game's actions from the position, one-card steps marked
  std::uint64_t positions = 0;
  bool cancelled = false;
};

// Solves any position checkSpiderPosition accepts, of one, two or four suits: the beam passes
// of its suit count look for a line; when they find none and no row is left to deal, an
// exhaustive search proves the loss if the reachable positions are few enough (SpiderLossProof). Safe on several threads at once;
// `cancel`, when set from another thread, stops it soon.
// `earlierLine`, a line that won an earlier position of the same game (the last verdict's), is
// tried first: when it still wins from here once the moves that no longer fit are left out
// (SpiderLineReplay), no search runs.
SpiderAnswer solveSpiderPosition(const SpiderPosition& position, const SpiderLimits& limits = {},
                                 const std::atomic<bool>* cancel = nullptr, const SpiderSolution* earlierLine = nullptr);

}  // namespace dealgen
