#pragma once
#include <cstdint>

namespace VOK::CORE {

// Diamonds and hearts are the red suits.
enum class Suit : std::int32_t { _Spade = 0, _Clubs = 1, _Diamonds = 2, _Hearts = 3 };

inline constexpr int kSuitCount = 4;

}  // namespace VOK::CORE
