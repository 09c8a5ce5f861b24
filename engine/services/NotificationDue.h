#pragma once
#include <cmath>
#include <cstdint>

#include "engine/services/WallClock.h"

namespace eng {

// The calendar time `delaySeconds` from now (a negative delay counts as none).
inline std::int64_t dueAfter(const WallClock& clock, double delaySeconds) {
  const double delay = delaySeconds > 0.0 ? delaySeconds : 0.0;
  return clock.nowMilliseconds() + static_cast<std::int64_t>(std::llround(delay * 1000.0));
}

}  // namespace eng
