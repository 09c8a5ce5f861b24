#pragma once
#include <cstdint>

namespace VOK::SOLITAIRE {

// Face state of a card on the board. Seen: face up on the talon under its top card, not playable.
enum class SOLCardState : std::int32_t { Down = 0, Up = 1, Seen = 2 };

}  // namespace VOK::SOLITAIRE
