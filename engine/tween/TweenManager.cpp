/*
 * Creates, advances and ends tweens, and works out how long the frame loop can wait before one
 * needs a frame. tweens_ owns the tweens, while byKey_ points to the live one for an object,
 * property and slot. Ending a tween only marks it dead and removes its key; compact() frees it
 * once no pass is running, because callbacks and setters may start or stop tweens while the list
 * is being walked. Both update() and stopWhere() complete tweens through finish().
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {

// Absorbs rounding in the summed frame times, so a tween that falls a hair short of its duration
// ends in this frame and not the next.
constexpr float kCompleteTolerance = 1e-6f;

}  // namespace

// Keys that share a hash are still told apart by Key's equality.
std::size_t TweenManager::KeyHash::operator()(const Key& k) const noexcept {
  const auto p = reinterpret_cast<std::uintptr_t>(k.object);
  return std::hash<std::uintptr_t>{}(p) ^ (static_cast<std::size_t>(k.property) << 24) ^
         (static_cast<std::size_t>(k.slot) << 28);
}

TweenManager::TweenManager(const Time& time, Random& random) : time_(time), random_(random) {}

TweenManager::~TweenManager() = default;

Tween& TweenManager::add(Tween::Kind kind, SceneObject& object, TweenProperty property, int slot,
                         float duration) {
  const Key key{&object, property, slot};
  // The old tween has to go before the new one is registered: both have the same key, so a later
  // kill() would erase the new entry.
  if (auto it = byKey_.find(key); it != byKey_.end()) kill(*it->second);
  // Each tween has its own allocation, so references and the pointers in byKey_ stay valid when
  // the vector grows.
  tweens_.push_back(std::unique_ptr<Tween>(new Tween(kind, &object, property, slot, duration)));
  Tween& tween = *tweens_.back();
  tween.bornFrame_ = time_.frameCount();
  byKey_[key] = &tween;
  return tween;
}

// The target may hold at most four floats, the size of to_. Slot 0 is used for every property set
// this way.
Tween& TweenManager::addTo(Tween::Kind kind, SceneObject& object, TweenProperty property, float duration,
                           std::initializer_list<float> target) {
  Tween& t = add(kind, object, property, 0, duration);
  std::copy(target.begin(), target.end(), t.to_);
  return t;
}

Tween& TweenManager::move(SceneObject& object, Vec2 localTarget, float duration) {
  return addTo(Tween::Kind::Move, object, TweenProperty::Position, duration, {localTarget.x, localTarget.y});
}

// Shares the Position key with move(), path() and shakePosition(), so each of them replaces the
// others.
Tween& TweenManager::moveWorld(SceneObject& object, Vec2 worldTarget, float duration) {
  return addTo(Tween::Kind::MoveWorld, object, TweenProperty::Position, duration, {worldTarget.x, worldTarget.y});
}

Tween& TweenManager::scale(SceneObject& object, Vec2 target, float duration) {
  return addTo(Tween::Kind::Scale, object, TweenProperty::Scale, duration, {target.x, target.y});
}

Tween& TweenManager::rotate(SceneObject& object, Vec3 target, float duration) {
  return addTo(Tween::Kind::Rotate, object, TweenProperty::Rotation, duration, {target.x, target.y, target.z});
}

Tween& TweenManager::fade(SceneObject& object, float alpha, float duration) {
  return addTo(Tween::Kind::Fade, object, TweenProperty::Alpha, duration, {alpha});
}

Tween& TweenManager::tint(SceneObject& object, Color target, float duration) {
  return addTo(Tween::Kind::Tint, object, TweenProperty::Color, duration, {target.r, target.g, target.b, target.a});
}

Tween& TweenManager::fill(SceneObject& object, float amount, float duration) {
  return addTo(Tween::Kind::Fill, object, TweenProperty::Fill, duration, {amount});
}

Tween& TweenManager::path(SceneObject& object, std::vector<Vec2> worldPoints, float duration) {
  Tween& t = add(Tween::Kind::Path, object, TweenProperty::Position, 0, duration);
  // The list leaves out the starting position, which begin() puts in front.
  t.points_ = std::move(worldPoints);
  return t;
}

Tween& TweenManager::setupShake(Tween& t, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  t.shakeStrength_ = strength;
  t.vibrato_ = std::max(1, vibrato);
  t.randomness_ = std::clamp(randomness, 0.0f, 180.0f);
  t.fadeOut_ = fadeOut;
  return t;
}

Tween& TweenManager::shakePosition(SceneObject& object, float duration, Vec2 strength, int vibrato,
                                   float randomness, bool fadeOut) {
  return setupShake(add(Tween::Kind::ShakePosition, object, TweenProperty::Position, 0, duration), strength,
                    vibrato, randomness, fadeOut);
}

Tween& TweenManager::shakeRotation(SceneObject& object, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
  return setupShake(add(Tween::Kind::ShakeRotation, object, TweenProperty::Rotation, 0, duration),
                    {strength, strength}, vibrato, randomness, fadeOut);
}

Tween& TweenManager::value(SceneObject& object, int slot, float from, float to, float duration,
                           std::function<void(float)> setter) {
  // The object is only the key and owner here: stopping or forgetting it ends the tween, but the
  // value goes to the setter alone.
  Tween& t = add(Tween::Kind::Value, object, TweenProperty::Custom, slot, duration);
  t.from_[0] = from;
  t.to_[0] = to;
  t.setter_ = std::move(setter);
  return t;
}

void TweenManager::kill(Tween& tween) {
  // Without this check, killing a dead tween again could erase the key of the tween that replaced
  // it.
  if (tween.dead_) return;
  tween.dead_ = true;
  byKey_.erase(Key{tween.target_, tween.property_, tween.slot_});
}

void TweenManager::finish(Tween& tween) {
  if (tween.dead_) return;
  // A tween completed during its delay has not begun, and paths and shakes need the points that
  // begin() builds.
  if (!tween.begun_) tween.begin(random_);
  tween.apply(1.0f);
  // The key is released before the callback runs, so the callback can start a new tween on the
  // same property.
  kill(tween);
  if (tween.onComplete_) {
    auto callback = std::move(tween.onComplete_);
    callback();
  }
}

void TweenManager::update() {
  // A depth and not a flag, because a callback may call stop(), which runs a pass inside this one;
  // only the outermost pass may compact.
  ++passDepth_;
  const std::uint64_t frame = time_.frameCount();
  // Tweens added by callbacks lie beyond this count and are not visited. Access is by index
  // because adding one may move the vector's storage.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.dead_ || tween.bornFrame_ >= frame) continue;
    tween.elapsed_ += tween.unscaled_ ? time_.unscaledDeltaTime() : time_.deltaTime();
    // elapsed_ includes the delay: with delay 0.5, duration 0.3 and elapsed 0.65, active is 0.15
    // and the progress 0.5.
    const float active = tween.elapsed_ - tween.delay_;
    if (active < 0.0f) continue;
    if (!tween.begun_) tween.begin(random_);
    if (active + kCompleteTolerance >= tween.duration_) {
      finish(tween);
    } else {
      tween.apply(active / tween.duration_);
    }
  }
  --passDepth_;
  compact();
}

// One hidden ancestor is enough. A scale tween still in its delay also counts as about to open its
// object.
bool TweenManager::hidden(const SceneObject& object) const {
  // Inactive, or under a zero scale that no scale tween is about to open up.
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (!o->activeSelf() || o->destroyed()) return true;
    const Vec2 scale = o->localScale();
    if ((scale.x == 0.0f || scale.y == 0.0f) && !isTweening(*o, TweenProperty::Scale)) return true;
  }
  return false;
}

double TweenManager::secondsToNextWake() const {
  double soonest = kNoWake;
  for (const auto& t : tweens_) {
    if (t->dead_) continue;
    const double rate = t->unscaled_ ? 1.0 : time_.timeScale();
    if (rate <= 0.0) continue;  // frozen with game time
    // Dividing by the rate turns tween time into real time: 0.5 s left at time scale 0.5 is 1 real
    // second.
    const double toBegin = (t->delay_ - t->elapsed_) / rate;
    if (toBegin > 0.0) {
      soonest = std::min(soonest, toBegin);
      continue;
    }
    // A value tween's setter may change anything; any other moves only its hidden object.
    if (t->kind_ == Tween::Kind::Value || !hidden(*t->target_)) return 0.0;
    // Motion on a hidden object needs no frames, so only its end counts. Delay 0.2, duration 1 and
    // elapsed 0.5 at rate 0.5 give 0.7 / 0.5 = 1.4 s.
    soonest = std::min(soonest, (t->delay_ + t->duration_ - t->elapsed_) / rate);
  }
  return std::max(soonest, 0.0);
}

template <class Pred>
void TweenManager::stopWhere(Pred pred, bool complete) {
  ++passDepth_;
  // Tweens that completion callbacks start during this pass are left running, even by stopAll().
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.dead_ || !pred(tween)) continue;
    if (complete) {
      finish(tween);
    } else {
      kill(tween);
    }
  }
  --passDepth_;
  compact();
}

void TweenManager::stop(SceneObject& object, bool complete) {
  stopWhere([&](const Tween& t) { return t.target_ == &object; }, complete);
}

// For Custom this ends the object's value tweens in all slots.
void TweenManager::stop(SceneObject& object, TweenProperty property, bool complete) {
  stopWhere([&](const Tween& t) { return t.target_ == &object && t.property_ == property; }, complete);
}

void TweenManager::stopAll(bool complete) {
  stopWhere([](const Tween&) { return true; }, complete);
}

// Can be called from within a pass: the tweens are marked dead at once, and the pass skips them
// and frees them at its end.
void TweenManager::forget(const SceneObject& object) {
  for (auto& tween : tweens_) {
    if (tween->target_ == &object) kill(*tween);
  }
  compact();
}

bool TweenManager::isTweening(const SceneObject& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->dead_ && t->target_ == &object; });
}

bool TweenManager::isTweening(const SceneObject& object, TweenProperty property) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->dead_ && t->target_ == &object && t->property_ == property;
  });
}

// Counts keys because tweens_ may still hold dead tweens during a pass.
std::size_t TweenManager::count() const { return byKey_.size(); }

void TweenManager::compact() {
  // Erasing now would shift the indices of the running pass and could free the tween it is working
  // on.
  if (passDepth_ > 0) return;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->dead_; }),
                tweens_.end());
}

}  // namespace eng
