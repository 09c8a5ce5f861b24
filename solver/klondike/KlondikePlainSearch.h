#pragma once
#include <cstdint>

#include "solver/klondike/KlondikePosition.h"
#include "solver/klondike/KlondikePositionSolver.h"

namespace dealgen {

// A plain check of the solver's verdicts: a depth-first search over every legal move of the
// game, one stock press at a time, nothing sent home by itself and nothing left out, with a
// table of the boards met. Slow; it shares no search code with the solver.
class KlondikePlainSearch {
 public:
  // `wholeRunsOnly`: the deal library's rules (a tableau move carries the whole face-up run).
  explicit KlondikePlainSearch(bool wholeRunsOnly = false) : wholeRunsOnly_(wholeRunsOnly) {}
  // Solved, Lost once every reachable board was met, or Unknown after `maxBoards` boards.
  KlondikeVerdict solve(const KlondikePosition& position, std::int64_t maxBoards) const;
  std::int64_t boardsSeen() const { return boards_; }

 private:
  bool wholeRunsOnly_;
  mutable std::int64_t boards_ = 0;
};

}  // namespace dealgen
