#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenProperty.h"

namespace eng {

class Random;
class SceneObject;

// One running animation, made by TweenManager. Configure it right after making it; the
// reference is valid only until the tween ends or is replaced:
//   engine.tweens().move(card, {0, -100}, 0.3f).setEase(Ease::Linear).onComplete([] { ... });
// The start value is taken when the tween begins (after its delay), the end value is written
// exactly when it completes, and then the completion callback runs.
class Tween {
 public:
  Tween& setEase(Ease ease) { ease_ = ease; return *this; }
  Tween& setDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; return *this; }
  // Runs on real time instead of game time.
  Tween& setUnscaled(bool unscaled = true) { unscaled_ = unscaled; return *this; }
  Tween& onComplete(std::function<void()> callback) { onComplete_ = std::move(callback); return *this; }

  SceneObject* target() const { return target_; }
  TweenProperty property() const { return property_; }
  float duration() const { return duration_; }
  float elapsed() const { return elapsed_; }

 private:
  friend class TweenManager;
  enum class Kind { Move, MoveWorld, Scale, Rotate, Fade, Tint, Fill, Path, ShakePosition, ShakeRotation, Value };

  Tween(Kind kind, SceneObject* target, TweenProperty property, int slot, float duration);
  void begin(Random& random);
  void apply(float linearProgress);
  void applyShake(float linearProgress);
  void applyPath(float easedProgress);
  void buildShake(Random& random);

  Kind kind_;
  SceneObject* target_;
  TweenProperty property_;
  int slot_;
  float duration_;
  float delay_ = 0.0f;
  float elapsed_ = 0.0f;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  bool begun_ = false;
  bool dead_ = false;
  std::uint64_t bornFrame_ = 0;
  std::function<void()> onComplete_;

  float from_[4] = {};
  float to_[4] = {};
  // Paths: the points (world); shakes: the offsets visited, from and back to zero.
  std::vector<Vec2> points_;
  std::vector<float> lengths_;
  Vec2 shakeStrength_;
  int vibrato_ = 10;
  float randomness_ = 90.0f;
  bool fadeOut_ = true;
  std::function<void(float)> setter_;
};

}  // namespace eng
