#pragma once
#include <cstdint>

namespace VOK::SOLITAIRE {

// Where a card lies on the Klondike screen: the stock and talon, the tableau, the foundations.
enum class SOLArea : std::int32_t { Deck = 0, Playing = 1, Complete = 2 };

}  // namespace VOK::SOLITAIRE
