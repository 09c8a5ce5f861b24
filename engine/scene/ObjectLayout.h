#pragma once
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

enum class Orientation { Portrait = 0, Landscape = 1 };

// The parts of an object's placement that one orientation overrides; empty fields keep the
// object's value.
struct ObjectLayout {
  std::optional<Vec2> position;
  std::optional<Vec2> scale;
  std::optional<Vec3> rotation;
  std::optional<Vec2> size;
  std::optional<Vec2> anchor;
  std::optional<bool> active;

  bool empty() const { return !position && !scale && !rotation && !size && !anchor && !active; }
};

}  // namespace eng
