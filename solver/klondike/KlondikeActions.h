#pragma once
#include <cstdint>
#include <vector>

#include "solver/klondike/KlondikeMove.h"
#include "solver/klondike/KlondikeState.h"

namespace dealgen {

// The game's action index of each step of a solver solution: stock presses (98) first for
// talon moves, foundations numbered in the order their aces arrived (lowest free slot).
std::vector<std::uint8_t> toKlondikeActions(const KlondikeDeal& deal, const std::vector<KlondikeMove>& moves);

}  // namespace dealgen
