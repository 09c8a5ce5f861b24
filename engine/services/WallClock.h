#pragma once
#include <cstdint>

namespace eng {

// Calendar time, for things due at a time of day that must survive the app being closed.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Milliseconds since the Unix epoch.
  virtual std::int64_t nowMilliseconds() const = 0;
};

}  // namespace eng
