#pragma once
#include "layout/Resolution.h"

namespace eng {
class SceneObject;
}

namespace VOK {

// The size of the win-celebration shapes in each orientation, the same in both games. Shapes
// are numbered as the games' effect kinds: Star 0, Heart 1, Square 2, Circle 3.
class WinEffectScale {
 public:
  static constexpr int kShapeCount = 4;

  // The uniform scale of a shape; 1 for a number that names no shape.
  static float Get(Resolution resolution, int shape);
  // Scales the shape object for the orientation; a null object is skipped.
  static void Apply(eng::SceneObject* shapeObject, Resolution resolution, int shape);
};

}  // namespace VOK
