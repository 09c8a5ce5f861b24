#pragma once
#include <cstdint>

namespace VOK::CORE {

// Card ranks in the card index order: three lowest, two highest, the ace between king and two.
enum class Rank : std::int32_t {
  _3 = 0,
  _4 = 1,
  _5 = 2,
  _6 = 3,
  _7 = 4,
  _8 = 5,
  _9 = 6,
  _10 = 7,
  _Jack = 8,
  _Queen = 9,
  _King = 10,
  _Ace = 11,
  _2 = 12,
};

inline constexpr int kRankCount = 13;

}  // namespace VOK::CORE
