#pragma once
#include <cstdint>

namespace VOK::SOLITAIRE {

// The win celebrations.
enum class SOLEffect : std::int32_t { Star = 0, Heart = 1, Square = 2, Circle = 3 };

inline constexpr int kEffectCount = 4;

}  // namespace VOK::SOLITAIRE
