#pragma once
#include <optional>
#include <string>

#include "solitaire/SOLDeck.h"
#include "solver/klondike/KlondikePosition.h"

namespace dealgen {

// The position on a rules board, as the solver takes it; nothing (and the reason in `error`)
// when the board holds no position of the game.
std::optional<KlondikePosition> readKlondikePosition(const VOK::SOLITAIRE::SOLDeck& deck, std::string* error = nullptr);

}  // namespace dealgen
