#pragma once
#include <cstdint>
#include <vector>

#include "solver/klondike/KlondikeMove.h"
#include "solver/klondike/KlondikeState.h"

namespace dealgen {

// The game's action index of each step of a solver solution from the deal's start: stock
// presses (98) first for talon moves; a suit keeps the foundation pile it has at the start,
// and a suit's ace arriving takes the lowest free pile.
std::vector<std::uint8_t> toKlondikeActions(const KlondikeDeal& deal, const std::vector<KlondikeMove>& moves);

}  // namespace dealgen
