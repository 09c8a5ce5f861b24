/*
 * Routes each raw pointer event to a button tap or to a drag handler. A press fixes both targets,
 * moves feed the drag once the threshold is passed, and the release settles the tap and then the
 * drag. Handlers may disable or destroy scene objects, so targets are checked again before each
 * use, and forget() drops those being destroyed.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/input/DragHandler.h"
#include "engine/scene/DrawList.h"
#include "engine/view/View.h"

namespace eng {
namespace {

Component* findDragHandler(SceneObject* object) {
  for (SceneObject* o = object; o != nullptr; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<DragHandler*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

}  // namespace

SceneObject* PointerDispatcher::buttonOwner(SceneObject* hit) {
  for (SceneObject* o = hit; o != nullptr; o = o->parent()) {
    if (o->button() && o->button()->enabled()) return o;
  }
  return nullptr;
}

DragHandler* PointerDispatcher::dragHandler() const {
  // The component pointer is raw, so the object reference is tested before it is followed, and
  // forget() must be called before a component dies on an object that lives on.
  if (!drag_.component || !drag_.object.get() || !drag_.component->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<DragHandler*>(drag_.component);
}

void PointerDispatcher::handle(const Input::RawEvent& event, Input& input, DrawList& drawList,
                               const View& view, const std::vector<SceneObject*>& roots) {
  auto hitAt = [&](Vec2 screen) {
    // Rebuilt for every hit test, so changes made by handlers earlier in the same frame count.
    drawList.build(roots);
    return drawList.hitTest(view.screenToWorld(screen));
  };
  switch (event.kind) {
    case Input::EventKind::BackDown:
      input.noteBackDown();
      return;
    case Input::EventKind::BackUp:
      input.noteBackUp();
      return;
    case Input::EventKind::Down:
      // A second press without a release first ends the earlier one at its last known position,
      // which can still raise a tap or end a drag.
      if (down_) up(lastPosition_, hitAt(lastPosition_));
      input.notePointer(true, event.position);
      down(event.position, hitAt(event.position));
      return;
    case Input::EventKind::Move:
      input.notePointer(down_, event.position);
      move(event.position, input.dragThreshold());
      return;
    case Input::EventKind::Up:
      input.notePointer(false, event.position);
      if (down_) up(event.position, hitAt(event.position));
      return;
  }
}

void PointerDispatcher::down(Vec2 position, SceneObject* hit) {
  down_ = true;
  dragging_ = false;
  pressPosition_ = lastPosition_ = position;
  SceneObject* owner = buttonOwner(hit);
  pressedButton_ = owner ? owner->ref() : ObjectRef{};
  Component* handler = findDragHandler(hit);
  drag_ = handler ? Target{handler->object().ref(), handler} : Target{};
}

void PointerDispatcher::move(Vec2 position, float threshold) {
  if (!down_) return;
  if (!dragging_) {
    // Compares squares to avoid a root. With threshold 10, a movement of (6, 7) gives 85 < 100 and
    // waits; (6, 8) gives 100 and starts the drag.
    if ((position - pressPosition_).sqrLength() < threshold * threshold) return;
    dragging_ = true;
    const PointerEvent event{position, position - pressPosition_, pressPosition_};
    if (DragHandler* h = dragHandler()) h->onBeginDrag(event);
    // Looked up again because onBeginDrag may have disabled or removed the handler.
    if (DragHandler* h = dragHandler()) h->onDrag(event);
  } else if (DragHandler* h = dragHandler()) {
    h->onDrag(PointerEvent{position, position - lastPosition_, pressPosition_});
  }
  lastPosition_ = position;
}

void PointerDispatcher::up(Vec2 position, SceneObject* hit) {
  // Cleared before any callback, so a cancel() from within onClick finds no press and does
  // nothing.
  down_ = false;
  SceneObject* pressed = pressedButton_.get();
  pressedButton_ = {};
  // A match with buttonOwner(hit) also shows that the button still exists and is enabled, so
  // button() can be followed.
  if (pressed && buttonOwner(hit) == pressed && pressed->activeInHierarchy() && pressed->button()->clickable()) {
    pressed->button()->onClick.raise();
  }
  if (dragging_) {
    dragging_ = false;
    const PointerEvent event{position, position - lastPosition_, pressPosition_};
    if (DragHandler* h = dragHandler()) h->onEndDrag(event);
  }
  drag_ = {};
}

void PointerDispatcher::cancel() {
  // The null hit matches no button, so cancelling never taps.
  if (down_) up(lastPosition_, nullptr);
}

void PointerDispatcher::forget(const SceneObject& object) {
  if (drag_.object.get() == &object) drag_ = {};
  if (pressedButton_.get() == &object) pressedButton_ = {};
}

void PointerDispatcher::forget(const Component& component) {
  if (drag_.component == &component) drag_ = {};
}

}  // namespace eng
