#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solitaire/SOLDeck.h"
#include "solver/klondike/KlondikePosition.h"

namespace dealgen {

// The position on a rules board, as the solver takes it; nothing (and the reason in `error`)
// when the board holds no position of the game.
std::optional<KlondikePosition> readKlondikePosition(const VOK::SOLITAIRE::SOLDeck& deck, std::string* error = nullptr);

// The pieces of that reading, for other records of a board (the play screen's lists): a column's
// cards bottom first with whether each is face up, and foundation `pile`'s cards; false when
// they are no column (a face-down card on a face-up one) or no foundation of the game.
bool readColumnCards(const std::vector<VOK::CORE::Card>& cards, const std::function<bool(const VOK::CORE::Card&)>& faceUp,
                     int column, KlondikePosition& p);
bool readFoundationCards(const std::vector<VOK::CORE::Card>& cards, int pile, KlondikePosition& p);

}  // namespace dealgen
