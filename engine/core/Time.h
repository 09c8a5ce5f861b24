#pragma once
#include <cstdint>

namespace eng {

// The frame clock. Game time advances by the real frame time multiplied by the time scale;
// real time advances by the real frame time. Both start at 0 when the engine is made.
class Time {
 public:
  double time() const { return time_; }
  double realTime() const { return realTime_; }
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  // A negative or non-finite scale is refused with a log line; 0 freezes game time.
  void setTimeScale(float scale);

  // Starts a new frame of realDt seconds (negative or non-finite values count as 0).
  void beginFrame(float realDt);

 private:
  double time_ = 0.0;
  double realTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
};

}  // namespace eng
