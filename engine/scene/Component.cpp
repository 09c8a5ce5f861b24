/*
 * Changes to a component's state are recorded here and passed on to ComponentLifecycle or the
 * engine. A null object_ marks a detached component, so the methods test it before using engine(),
 * which goes through object_ unchecked.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/SceneObject.h"

namespace eng {

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // While detached or suspended only the flag changes; no hook runs until a later refresh.
  if (object_ && !engine().lifecycleSuspended()) ComponentLifecycle::refresh(*this);
}

void Component::destroy() {
  if (destroyed_ || !object_) return;
  engine().queueDestroy(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (destroyed_ || !object_ || !object_->activeInHierarchy()) {
    log("Routine not started: " + (object_ ? object_->name() : std::string("(detached)")) +
        " is inactive or destroyed");
    return {};
  }
  return engine().routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineHandle& handle) {
  if (object_) engine().routines().stop(handle);
  handle = {};
}

void Component::stopAllRoutines() {
  if (object_) engine().routines().stopOwnedBy(this);
}

}  // namespace eng
