#pragma once
#include <cstdint>

namespace eng {

// Wall-clock ticks: the millisecond count used to seed shuffles and to measure real frames.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t milliseconds() const = 0;
  virtual double seconds() const = 0;
};

}  // namespace eng
