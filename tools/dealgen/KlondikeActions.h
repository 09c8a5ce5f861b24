#pragma once
#include <cstdint>
#include <vector>

#include "tools/dealgen/KlondikeMove.h"
#include "tools/dealgen/KlondikeState.h"

namespace dealgen {

// The game's action index of each step of a solver solution: stock presses (98) first for
// talon moves, foundations numbered in the order their aces arrived (lowest free slot).
std::vector<std::uint8_t> toKlondikeActions(const KlondikeDeal& deal, const std::vector<KlondikeMove>& moves);

}  // namespace dealgen
