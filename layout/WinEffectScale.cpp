/*
 * Looks up a shape's scale in the table for the orientation and sets it on the shape object.
 */
#include "layout/WinEffectScale.h"

#include <array>

#include "engine/scene/SceneObject.h"

namespace VOK {
namespace {

// Both tables are indexed by shape number: shape 2 gets 0.65 in portrait and 1.1 in landscape.
constexpr std::array<float, WinEffectScale::kShapeCount> kPortrait = {0.78f, 1.0f, 0.65f, 0.8f};
constexpr std::array<float, WinEffectScale::kShapeCount> kLandscape = {1.3f, 1.6f, 1.1f, 1.1f};

}  // namespace

float WinEffectScale::Get(Resolution resolution, int shape) {
  // Checked before the cast, which would turn a negative number into a huge index.
  if (shape < 0 || shape >= kShapeCount) return 1.0f;
  const auto index = static_cast<std::size_t>(shape);
  return resolution == Resolution::Landscape ? kLandscape[index] : kPortrait[index];
}

void WinEffectScale::Apply(eng::SceneObject* shapeObject, Resolution resolution, int shape) {
  if (shapeObject) shapeObject->setLocalScale(Get(resolution, shape));
}

}  // namespace VOK
