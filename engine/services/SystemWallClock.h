/*
 * Reads std::chrono::system_clock afresh on each call and cuts it to whole milliseconds, so the
 * result can jump when the system time is changed.
 */
#pragma once
#include <chrono>

#include "engine/services/WallClock.h"

namespace eng {

// The system's calendar clock.
class SystemWallClock : public WallClock {
 public:
  std::int64_t nowMilliseconds() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

}  // namespace eng
