#pragma once
#include <cstdint>

namespace VOK {

// The screen's orientation; every layout decision of the application is keyed by it.
enum class Resolution : std::int32_t { Portrait = 0, Landscape = 1 };

// Landscape when the screen is wider than tall; a square screen is portrait.
constexpr Resolution ResolutionOf(float width, float height) {
  return width > height ? Resolution::Landscape : Resolution::Portrait;
}

}  // namespace VOK
