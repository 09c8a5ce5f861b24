#pragma once
#include <cmath>

#include "engine/services/WallClock.h"

namespace eng {

// A calendar clock that moves only when told (tests).
class FakeWallClock : public WallClock {
 public:
  explicit FakeWallClock(std::int64_t startMilliseconds = 1'700'000'000'000) : now_(startMilliseconds) {}
  std::int64_t nowMilliseconds() const override { return now_; }
  void set(std::int64_t milliseconds) { now_ = milliseconds; }
  void advance(double seconds) { now_ += static_cast<std::int64_t>(std::llround(seconds * 1000.0)); }

 private:
  std::int64_t now_;
};

}  // namespace eng
