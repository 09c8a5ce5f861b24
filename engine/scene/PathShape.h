#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// A drawn path carried by a scene object: its vertices in the object's local units. The world
// positions follow the object's placement, so scaling the object scales the shape. In scene
// documents: {"type": "PathShape", "params": {"points": [[0, 1], [1, 0], ...]}}.
class PathShape : public ClonableComponent<PathShape> {
 public:
  PathShape() = default;
  explicit PathShape(std::vector<Vec2> points) : points_(std::move(points)) {}
  // Points that are not pairs of numbers are logged and skipped.
  explicit PathShape(const nlohmann::json& params);

  std::size_t vertexCount() const { return points_.size(); }
  Vec2 localVertex(std::size_t index) const;
  // The world position of vertex index; the object's position for an index out of range.
  Vec2 worldVertex(std::size_t index) const;
  std::vector<Vec2> worldVertices() const;
  void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }

 private:
  std::vector<Vec2> points_;
};

}  // namespace eng
