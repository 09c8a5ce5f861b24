#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "play/VerdictWorker.h"
#include "solver/klondike/KlondikePosition.h"

namespace VOK::SOLITAIRE {

class SOLDeckManager;
class SOLDataManager;

// The Klondike screen's board as the solver takes it: the columns with their face-down and
// face-up cards, the foundations, and the deck area split at the turned count (the first
// `turned` cards of the deck list are the talon, the rest the stock in turning order).
// Nothing, with the reason in error, while the board is no settled position (a card turning).
std::optional<dealgen::KlondikePosition> ReadBoardPosition(const SOLDeckManager& deck, const SOLDataManager& data,
                                                           int turned, std::string* error = nullptr);

// Decides a position for the player's "still winnable?" question: first with whole-run moves only,
// where the searches find a line fastest (any such line is legal in the game), then, when that
// finds none, with every move of the game, since only that search proves a loss.
PLAY::Verdict JudgePosition(const dealgen::KlondikePosition& position, const std::atomic<bool>& cancel);

// The same question within a budget of search expansions, on the calling thread: a quarter of it
// for a whole-run line, the rest for every move of the game (which alone proves a loss).
PLAY::Winnable JudgeWithin(const dealgen::KlondikePosition& position, std::int64_t expansions);

// A 64-bit digest of a position: equal positions give equal digests.
std::uint64_t PositionFingerprint(const dealgen::KlondikePosition& position);

}  // namespace VOK::SOLITAIRE
