/*
 * Computes eased progress from a few "in" curves. The "out" forms are those curves turned about
 * the centre, 1 - in(1 - t), and the "in-out" forms join two half-size copies through inOut().
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabola pieces that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the
// bounces; t is shifted so each piece is centred on its low point.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// With inQuad, t = 0.25 gives in(0.5) * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float inOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float inSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
// Dips below zero before rising: t = 0.5 gives about -0.088, so callers must accept results
// outside 0..1.
float inBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }

}  // namespace

float applyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return 1.0f - inSine(1.0f - t);
    case Ease::InOutSine: return inOut(t, inSine);
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return 1.0f - inQuad(1.0f - t);
    case Ease::InOutQuad: return inOut(t, inQuad);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return 1.0f - inCubic(1.0f - t);
    case Ease::InOutCubic: return inOut(t, inCubic);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1.0f - inBack(1.0f - t);
    case Ease::InOutBack: return inOut(t, inBack);
    case Ease::OutBounce: return outBounce(t);
    case Ease::OutElastic:
      // The ends are returned exactly, as the formula below would finish about 0.0005 above 1.
      if (t <= 0.0f || t >= 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
  }
  return t;
}

}  // namespace eng
