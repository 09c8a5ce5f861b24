#pragma once

namespace eng {

// What a tween drives. At most one tween runs per (object, property); for Custom, per
// (object, slot). Position covers local and world moves, paths and position shakes; Rotation
// covers turns and rotation shakes.
enum class TweenProperty { Position, Scale, Rotation, Alpha, Color, Fill, Custom };

}  // namespace eng
