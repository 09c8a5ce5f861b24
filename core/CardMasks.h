#pragma once
#include <cstdint>

namespace VOK::CORE {

// A set of cards is the OR of 1 << index. The suit is the low two bits of the index, so each
// suit sits at one bit position of every 4-bit group.
inline constexpr int kDeckSize = 52;
inline constexpr std::uint64_t kAllCards = 0xfffffffffffffULL;
inline constexpr std::uint64_t kSpades = 0x1111111111111ULL;
inline constexpr std::uint64_t kClubs = 0x2222222222222ULL;
inline constexpr std::uint64_t kDiamonds = 0x4444444444444ULL;
inline constexpr std::uint64_t kHearts = 0x8888888888888ULL;
inline constexpr std::uint64_t kRed = kDiamonds | kHearts;
inline constexpr std::uint64_t kBlack = kSpades | kClubs;

}  // namespace VOK::CORE
