#pragma once
#include <cstdint>

namespace VOK::SOLITAIRE {

// The four foundation places of the Klondike screen.
enum class SOLCompletePosition : std::int32_t { Spade = 0, Club = 1, Diamond = 2, Heart = 3 };

inline constexpr int kCompleteCount = 4;

constexpr bool IsComplete(SOLCompletePosition position) {
  return position >= SOLCompletePosition::Spade && position <= SOLCompletePosition::Heart;
}

}  // namespace VOK::SOLITAIRE
