#pragma once
#include <vector>

#include "solver/klondike/KlondikeRules.h"

namespace dealgen {

// The full move list of a line of searched moves from `root`: the forced home moves after
// each, and at the end the home moves of a board with nothing left face down or in the stock.
std::vector<KlondikeMove> expandLine(const KlondikeRules& rules, const KlondikeState& root,
                                     const std::vector<KlondikeMove>& line);

}  // namespace dealgen
