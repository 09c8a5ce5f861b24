#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/SceneObject.h"

namespace VOK::PLAY {

// The left-handed layout of a board: the listed objects' x positions mirrored about their
// parents' centre lines, an anchor to one side moved to the other (the placement shown now and
// the one kept for each orientation), so that
// whatever lies below them (cards, their flights, hit areas, tap targets) follows. Pictures and
// text are never flipped. Offsets that code lays out below those objects go through X().
class BoardMirror {
 public:
  void Add(eng::SceneObject* object);
  void Add(const std::vector<eng::SceneObject*>& objects);
  // Lays the objects out mirrored or as drawn; true when that changed the layout.
  bool Apply(bool mirrored);
  bool Mirrored() const { return _mirrored; }
  float X(float x) const { return _mirrored ? -x : x; }
  eng::Vec2 Point(eng::Vec2 p) const { return {X(p.x), p.y}; }

  // The stored left-handed option.
  static bool LeftHanded();
  // A point mirrored about the vertical line through centreX.
  static eng::Vec2 MirrorAbout(eng::Vec2 point, float centreX) { return {2.0f * centreX - point.x, point.y}; }

 private:
  static void _Flip(eng::SceneObject& object);

  std::vector<eng::SceneObject*> _objects;
  bool _mirrored = false;
};

}  // namespace VOK::PLAY
