#pragma once
#include <algorithm>
#include <cmath>

#include "engine/scene/SceneRevision.h"

namespace eng {

enum class FillDirection { LeftToRight, BottomToTop };

// Shows only the first `amount` (0..1) of its object's sprite: a loading or progress bar.
class FillBar {
 public:
  float amount() const { return amount_; }
  void setAmount(float amount) {
    SceneRevision::set(amount_, std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f);
  }
  FillDirection direction() const { return direction_; }
  void setDirection(FillDirection direction) { SceneRevision::set(direction_, direction); }

 private:
  float amount_ = 1.0f;
  FillDirection direction_ = FillDirection::LeftToRight;
};

}  // namespace eng
