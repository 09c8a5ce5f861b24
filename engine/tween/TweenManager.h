#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Random;
class Time;

// The tween service. Every tween is keyed by (object, property): a new tween on a key that is
// still running replaces the old one, which ends without writing its end value or calling back.
// Tweens follow the time scale unless setUnscaled() and run after the routines in each frame;
// a tween made during a frame starts moving in the next one, as a routine wait made then does.
class TweenManager {
 public:
  TweenManager(const Time& time, Random& random);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Local position, world position, local scale, Euler rotation (degrees, not wrapped: a
  // target 360 below the start makes a full turn), tint alpha, tint colour, fill amount.
  Tween& move(SceneObject& object, Vec2 localTarget, float duration);
  Tween& moveWorld(SceneObject& object, Vec2 worldTarget, float duration);
  Tween& scale(SceneObject& object, Vec2 target, float duration);
  Tween& rotate(SceneObject& object, Vec3 targetDegrees, float duration);
  Tween& fade(SceneObject& object, float alpha, float duration);
  Tween& tint(SceneObject& object, Color target, float duration);
  Tween& fill(SceneObject& object, float amount, float duration);
  // Through the world points in order, along straight segments at an even speed.
  Tween& path(SceneObject& object, std::vector<Vec2> worldPoints, float duration);
  // Shakes around the current value and returns to it. strength in local units (position) or
  // degrees about z (rotation); vibrato = shakes per second; randomness = angle spread (0..180).
  Tween& shakePosition(SceneObject& object, float duration, Vec2 strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
  Tween& shakeRotation(SceneObject& object, float duration, float strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
  // Any float, written through setter; keyed by (object, slot).
  Tween& value(SceneObject& object, int slot, float from, float to, float duration,
               std::function<void(float)> setter);

  // Ends the object's tweens (or its tween on one property). complete: write the end values and
  // call back; otherwise leave the values where they are, without callback.
  void stop(SceneObject& object, bool complete);
  void stop(SceneObject& object, TweenProperty property, bool complete);
  void stopAll(bool complete);
  // Drops the object's tweens silently (the object is being destroyed).
  void forget(const SceneObject& object);

  bool isTweening(const SceneObject& object) const;
  bool isTweening(const SceneObject& object, TweenProperty property) const;
  std::size_t count() const;

  // Called by the frame loop.
  void update();
  // Real seconds until a tween needs a frame: 0 while one moves something that can be seen,
  // else the nearest start after a delay or end (with its callback) of a tween on a hidden
  // object (inactive, or under a zero scale that no scale tween opens); kNoWake when none.
  static constexpr double kNoWake = 1e30;
  double secondsToNextWake() const;

 private:
  struct Key {
    const SceneObject* object;
    TweenProperty property;
    int slot;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };

  Tween& add(Tween::Kind kind, SceneObject& object, TweenProperty property, int slot, float duration);
  Tween& addTo(Tween::Kind kind, SceneObject& object, TweenProperty property, float duration,
               std::initializer_list<float> target);
  static Tween& setupShake(Tween& tween, Vec2 strength, int vibrato, float randomness, bool fadeOut);
  bool hidden(const SceneObject& object) const;
  void finish(Tween& tween);
  void kill(Tween& tween);
  void compact();
  template <class Pred>
  void stopWhere(Pred pred, bool complete);

  const Time& time_;
  Random& random_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::unordered_map<Key, Tween*, KeyHash> byKey_;
  int passDepth_ = 0;
};

}  // namespace eng
