/*
 * Computes the values of one animation and writes them to its target. begin() captures the start
 * value in from_ and prepares the point lists of paths and shakes, so it has to run once before
 * the first apply(). apply() then eases the progress and blends from_ towards to_ in up to four
 * float slots, while shakes and paths walk their points instead. Delay, elapsed time and
 * completion are handled by TweenManager, which calls both.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/ports/Random.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

void store(float* slots, Vec2 v) { slots[0] = v.x; slots[1] = v.y; }
void store(float* slots, Vec3 v) { slots[0] = v.x; slots[1] = v.y; slots[2] = v.z; }
void store(float* slots, Color c) { slots[0] = c.r; slots[1] = c.g; slots[2] = c.b; slots[3] = c.a; }
float mix(const float* a, const float* b, int i, float t) { return a[i] + (b[i] - a[i]) * t; }

}  // namespace

// A negative, infinite or NaN duration becomes 0; TweenManager::update() finishes such a tween at
// once and so never divides by it.
Tween::Tween(Kind kind, SceneObject* target, TweenProperty property, int slot, float duration)
    : kind_(kind), target_(target), property_(property), slot_(slot),
      duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {
  if (kind == Kind::ShakePosition || kind == Kind::ShakeRotation) ease_ = Ease::Linear;
}

void Tween::begin(Random& random) {
  begun_ = true;
  SceneObject& o = *target_;
  switch (kind_) {
    case Kind::Move: store(from_, o.localPosition()); break;
    case Kind::MoveWorld: store(from_, o.worldPosition()); break;
    case Kind::Scale: store(from_, o.localScale()); break;
    case Kind::Rotate: store(from_, o.localRotation()); break;
    case Kind::Fade: from_[0] = o.alpha(); break;
    case Kind::Tint: store(from_, o.tint()); break;
    case Kind::Fill: from_[0] = o.fillBar() ? o.fillBar()->amount() : 0.0f; break;
    case Kind::Path: {
      // The current position becomes the first point, so even an empty list leaves one point to
      // read. lengths_[i] is the distance travelled on reaching point i: (0,0), (3,0), (3,4) give
      // 0, 3, 7.
      points_.insert(points_.begin(), o.worldPosition());
      lengths_.assign(1, 0.0f);
      for (std::size_t i = 1; i < points_.size(); ++i)
        lengths_.push_back(lengths_.back() + Vec2::distance(points_[i - 1], points_[i]));
      break;
    }
    case Kind::ShakePosition: store(from_, o.localPosition()); buildShake(random); break;
    case Kind::ShakeRotation: store(from_, o.localRotation()); buildShake(random); break;
    // TweenManager::value() has already stored the start value.
    case Kind::Value: break;
  }
}

void Tween::buildShake(Random& random) {
  // A vibrato of 10 over 0.5 s gives 5 offsets, between the zero offsets at both ends.
  const int steps = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
  points_.assign(1, Vec2{});
  float angle = random.value() * 360.0f;
  for (int i = 0; i < steps; ++i) {
    // With 5 steps the strength falls 1, 0.8, 0.6, 0.4, 0.2.
    const float fade = fadeOut_ ? static_cast<float>(steps - i) / static_cast<float>(steps) : 1.0f;
    const float r = (random.value() * 2.0f - 1.0f) * randomness_;
    // Half a turn plus the random spread makes the offset swing across the centre.
    if (i > 0) angle += 180.0f + r;
    points_.push_back({std::cos(angle * kDegToRad) * shakeStrength_.x * fade,
                       std::sin(angle * kDegToRad) * shakeStrength_.y * fade});
  }
  // Ending on zero brings the target back to its start value.
  points_.push_back(Vec2{});
}

void Tween::applyShake(float t) {
  const float scaled = t * static_cast<float>(points_.size() - 1);
  // At t = 1 scaled is the last index, so i is held one lower to keep points_[i + 1] in range.
  const std::size_t i = std::min(static_cast<std::size_t>(scaled), points_.size() - 2);
  const Vec2 offset = Vec2::lerp(points_[i], points_[i + 1], scaled - static_cast<float>(i));
  if (kind_ == Kind::ShakePosition) {
    target_->setLocalPosition(Vec2{from_[0], from_[1]} + offset);
  } else {
    target_->setLocalRotation(Vec3{from_[0], from_[1], from_[2] + offset.x});
  }
}

void Tween::applyPath(float t) {
  const float total = lengths_.back();
  // A path without length has no segment to divide by, so the object goes straight to the last
  // point.
  if (points_.size() < 2 || total <= 0.0f) {
    target_->setWorldPosition(points_.back());
    return;
  }
  const float at = t * total;
  // Finds the segment that ends at point i. With lengths 0, 3, 7 and t = 0.5, at is 3.5, i stops
  // at 2 and local is 0.5 / 4 = 0.125.
  std::size_t i = 1;
  while (i + 1 < lengths_.size() && lengths_[i] < at) ++i;
  const float segment = lengths_[i] - lengths_[i - 1];
  const float local = segment > 0.0f ? (at - lengths_[i - 1]) / segment : 1.0f;
  target_->setWorldPosition(Vec2::lerp(points_[i - 1], points_[i], std::clamp(local, 0.0f, 1.0f)));
}

void Tween::apply(float progress) {
  SceneObject& o = *target_;
  // Shakes visit their points at an even rate, so they leave before easing.
  if (kind_ == Kind::ShakePosition || kind_ == Kind::ShakeRotation) {
    applyShake(progress);
    return;
  }
  // Completion uses 1 itself and does not depend on what the ease curve returns there.
  const float t = progress >= 1.0f ? 1.0f : applyEase(ease_, progress);
  switch (kind_) {
    case Kind::Move: o.setLocalPosition({mix(from_, to_, 0, t), mix(from_, to_, 1, t)}); break;
    case Kind::MoveWorld: o.setWorldPosition({mix(from_, to_, 0, t), mix(from_, to_, 1, t)}); break;
    case Kind::Scale: o.setLocalScale(Vec2{mix(from_, to_, 0, t), mix(from_, to_, 1, t)}); break;
    case Kind::Rotate:
      o.setLocalRotation({mix(from_, to_, 0, t), mix(from_, to_, 1, t), mix(from_, to_, 2, t)});
      break;
    case Kind::Fade: o.setAlpha(mix(from_, to_, 0, t)); break;
    case Kind::Tint:
      o.setTint({mix(from_, to_, 0, t), mix(from_, to_, 1, t), mix(from_, to_, 2, t), mix(from_, to_, 3, t)});
      break;
    case Kind::Fill:
      if (o.fillBar()) o.fillBar()->setAmount(mix(from_, to_, 0, t));
      break;
    case Kind::Path: applyPath(t); break;
    case Kind::Value:
      if (setter_) setter_(mix(from_, to_, 0, t));
      break;
    case Kind::ShakePosition:
    case Kind::ShakeRotation: break;
  }
}

}  // namespace eng
