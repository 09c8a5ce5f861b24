#pragma once
#include <cstdint>

namespace VOK::SOLITAIRE {

// The Klondike draw rule in play; selects the library rule set and the board's draw type.
enum class SOLRules : std::int32_t { OneCard = 0, ThreeCard = 1 };

}  // namespace VOK::SOLITAIRE
