#pragma once
#include <chrono>

#include "engine/ports/Clock.h"

namespace eng {

// The real monotonic clock, counted from the clock's creation.
class SteadyClock : public Clock {
 public:
  std::uint64_t milliseconds() const override {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Base::now() - start_).count());
  }
  double seconds() const override { return std::chrono::duration<double>(Base::now() - start_).count(); }

 private:
  using Base = std::chrono::steady_clock;
  Base::time_point start_ = Base::now();
};

}  // namespace eng
