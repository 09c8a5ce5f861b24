#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Vec2.h"

namespace eng {

class SceneObject;

// Every active object of the given roots with its world transform and effective draw order,
// sorted back to front (draw order, then tree order). Drawing walks it forwards, hit testing
// backwards.
class DrawList {
 public:
  struct Entry {
    SceneObject* object;
    Affine2 world;
    Vec2 size;
    int order;
    std::uint32_t sequence;
  };

  void build(const std::vector<SceneObject*>& roots);
  const std::vector<Entry>& entries() const { return entries_; }
  // The topmost object with hit testing on whose rectangle contains the world point, or null.
  SceneObject* hitTest(Vec2 world) const;

 private:
  void collect(SceneObject& object, const Affine2& parentWorld, int parentOrder);

  std::vector<Entry> entries_;
};

}  // namespace eng
