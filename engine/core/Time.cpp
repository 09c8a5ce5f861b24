/*
 * Advances game time and real time side by side once per frame, refusing input that would run them
 * backwards or spoil the sums.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace eng {

void Time::setTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    log("Time scale refused: " + std::to_string(scale));
    return;
  }
  timeScale_ = scale;
}

void Time::beginFrame(float realDt) {
  if (!std::isfinite(realDt) || realDt < 0.0f) realDt = 0.0f;
  ++frameCount_;
  unscaledDeltaTime_ = realDt;
  // With realDt 0.5 and scale 2, game time gains 1.0 and real time 0.5.
  deltaTime_ = realDt * timeScale_;
  realTime_ += realDt;
  time_ += deltaTime_;
}

}  // namespace eng
