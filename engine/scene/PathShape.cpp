/*
 * Reads a path's vertices from JSON and maps them from local to world units through the owning
 * object, so the world methods need an attached component.
 */
#include "engine/scene/PathShape.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace eng {

PathShape::PathShape(const nlohmann::json& params) {
  // On params that are not an object find() gives end(), which the check below handles.
  const auto it = params.find("points");
  if (it == params.end() || !it->is_array()) {
    log("PathShape without a list of points");
    return;
  }
  for (const auto& p : *it) {
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
      points_.push_back({p[0].get<float>(), p[1].get<float>()});
    } else {
      log("PathShape point skipped: " + p.dump());
    }
  }
}

// An index out of range gives a default Vec2.
Vec2 PathShape::localVertex(std::size_t index) const { return index < points_.size() ? points_[index] : Vec2{}; }

Vec2 PathShape::worldVertex(std::size_t index) const {
  if (index >= points_.size()) return object().worldPosition();
  return object().worldTransform().apply(points_[index]);
}

std::vector<Vec2> PathShape::worldVertices() const {
  // One transform serves the whole list.
  const Affine2 world = object().worldTransform();
  std::vector<Vec2> all;
  all.reserve(points_.size());
  for (const Vec2& p : points_) all.push_back(world.apply(p));
  return all;
}

}  // namespace eng
