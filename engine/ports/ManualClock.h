#pragma once
#include "engine/ports/Clock.h"

namespace eng {

// A clock that moves only when told: the virtual clock of headless tests.
class ManualClock : public Clock {
 public:
  std::uint64_t milliseconds() const override { return static_cast<std::uint64_t>(seconds_ * 1000.0); }
  double seconds() const override { return seconds_; }
  void advance(double seconds) {
    if (seconds > 0.0) seconds_ += seconds;
  }

 private:
  double seconds_ = 0.0;
};

}  // namespace eng
