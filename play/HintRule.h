#pragma once
#include <functional>

#include "play/VerdictWorker.h"

namespace VOK::PLAY {

// Whether HINT points at the first move of the worker's winning line rather than at the
// heuristic's own choice: only when the worker holds a line for the position on the board, the
// heuristic chose a move other than the line's first, and the position after the heuristic's move
// is proven lost (afterHeuristic decides it within a bounded budget; unknown keeps the heuristic).
// How a screen uses it: after its heuristic picks a move, it asks
// HintTakesLine(tracker.CurrentLine() != nullptr, same, [..] { judge the board after that move; })
// and lights the line's first move when true.
bool HintTakesLine(bool haveLine, bool heuristicIsLineFirst, const std::function<Winnable()>& afterHeuristic);

}  // namespace VOK::PLAY
