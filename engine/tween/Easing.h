#pragma once

namespace eng {

// Easing curves: map the linear progress t in 0..1 to the eased progress. OutQuad is the
// default of every tween.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  OutBounce,
  OutElastic,
};

float applyEase(Ease ease, float t);

}  // namespace eng
