#pragma once
#include <string>

namespace art {

inline constexpr int kAce = 1;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;

// "A", "2".."10", "J", "Q", "K".
std::string rankName(int rank);

}  // namespace art
