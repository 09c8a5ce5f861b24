#pragma once
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class Component;
class DragHandler;
class DrawList;
class View;

// Turns the raw pointer events into drags and taps on scene objects. The object hit is the
// topmost one with hit testing on; its drag handler and tap button are looked up on it and then
// on its parents. On release the tap is checked (same button under the pointer, still
// clickable) before the drag ends, so a handler that switches its button off when a drag begins
// and on again when it ends never gets a tap from the drag.
class PointerDispatcher {
 public:
  void handle(const Input::RawEvent& event, Input& input, DrawList& drawList, const View& view,
              const std::vector<SceneObject*>& roots);
  // Forgets targets on an object or component about to be destroyed.
  void forget(const SceneObject& object);
  void forget(const Component& component);
  // Ends a drag in progress as if the pointer had been released where it is.
  void cancel();

 private:
  struct Target {
    ObjectRef object;
    Component* component = nullptr;
  };
  void down(Vec2 position, SceneObject* hit);
  void move(Vec2 position, float threshold);
  void up(Vec2 position, SceneObject* hit);
  DragHandler* dragHandler() const;
  static SceneObject* buttonOwner(SceneObject* hit);

  bool down_ = false;
  bool dragging_ = false;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  ObjectRef pressedButton_;
  Target drag_;
};

}  // namespace eng
