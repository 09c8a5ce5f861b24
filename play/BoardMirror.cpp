#include "play/BoardMirror.h"

#include "engine/scene/ObjectLayout.h"
#include "shell/PlayerOptions.h"

namespace VOK::PLAY {

void BoardMirror::Add(eng::SceneObject* object) {
  if (!object) return;
  _objects.push_back(object);
  if (_mirrored) _Flip(*object);
}

void BoardMirror::Add(const std::vector<eng::SceneObject*>& objects) {
  for (eng::SceneObject* object : objects) Add(object);
}

bool BoardMirror::Apply(bool mirrored) {
  if (mirrored == _mirrored) return false;
  _mirrored = mirrored;
  for (eng::SceneObject* object : _objects) _Flip(*object);
  return true;
}

bool BoardMirror::LeftHanded() { return PlayerOptions::Get(PlayerOption::LeftHanded); }

// An object anchored to its parent's right edge goes to the left edge (anchor x to 1 - x) at the
// negated offset. Flipping twice gives the drawn layout back, so one operation serves both ways.
void BoardMirror::_Flip(eng::SceneObject& object) {
  const eng::Vec2 now = object.localPosition();
  object.setLocalPosition({-now.x, now.y});
  const eng::Vec2 anchor = object.anchor();
  object.setAnchor({1.0f - anchor.x, anchor.y});
  for (eng::Orientation orientation : {eng::Orientation::Portrait, eng::Orientation::Landscape}) {
    const eng::ObjectLayout* layout = object.layout(orientation);
    if (!layout || (!layout->position && !layout->anchor)) continue;
    eng::ObjectLayout flipped = *layout;
    if (flipped.position) flipped.position->x = -flipped.position->x;
    if (flipped.anchor) flipped.anchor->x = 1.0f - flipped.anchor->x;
    object.setLayout(orientation, flipped);
  }
}

}  // namespace VOK::PLAY
