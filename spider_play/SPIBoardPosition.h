#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "play/VerdictWorker.h"
#include "solver/spider/SpiderPosition.h"
#include "solver/spider/SpiderSolution.h"

namespace VOK::SPIDER {

class SPIDeckManager;
class SPIDataManager;

// The Spider screen's board as the solver takes it: the columns with their face-down and face-up
// cards, the stock in rows of ten (element 0 of the deck list is dealt first, to the first
// column) and the finished runs. Nothing, with the reason in error, while the board is no
// settled position (a row being dealt, a card about to turn).
std::optional<dealgen::SpiderPosition> ReadBoardPosition(const SPIDeckManager& deck, const SPIDataManager& data,
                                                         std::string* error = nullptr);

// Decides a position for the player's "still winnable?" question: the beams of its suit count
// within about half a second of one core, then, when they find no line, the proof of loss where the
// reachable positions are few (at most 40,000 of them, well under 40 MB). `earlierLine` (the last
// verdict's line, or the deal's stored solution) is tried first: it often still wins after the player's move.
PLAY::Verdict JudgePosition(const dealgen::SpiderPosition& position, const std::atomic<bool>& cancel,
                            const dealgen::SpiderSolution* earlierLine = nullptr);

// A 64-bit digest of a position: equal positions give equal digests.
std::uint64_t PositionFingerprint(const dealgen::SpiderPosition& position);

}  // namespace VOK::SPIDER
