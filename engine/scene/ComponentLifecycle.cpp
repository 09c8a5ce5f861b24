/*
 * Drives the component hooks from a few flags: awake_ and started_ are set once here, while live_
 * follows the enabled state and the object's activity. refresh() moves live_ both ways,
 * startAndUpdate() serves only live components, and destroy() ends the cycle.
 */
#include "engine/scene/ComponentLifecycle.h"

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {

void ComponentLifecycle::refresh(Component& c) {
  if (c.destroyed_ || !c.object_) return;
  const bool active = c.object_->activeInHierarchy();
  if (active && !c.awake_) {
    // Set before the call, so a refresh from inside awake() cannot run it twice.
    c.awake_ = true;
    c.awake();
    if (c.destroyed_) return;
  }
  // Read afresh, since awake() may have disabled the component or deactivated its object.
  const bool shouldLive = active && c.enabled_ && !c.destroyed_ && c.object_->activeInHierarchy();
  if (shouldLive == c.live_) return;
  c.live_ = shouldLive;
  if (shouldLive) {
    c.beforeEnable();
    c.onEnable();
  } else {
    c.engine().routines().stopOwnedBy(&c);
    c.onDisable();
  }
}

void ComponentLifecycle::startAndUpdate(Component& c, bool updatePass) {
  if (!c.live_ || c.destroyed_) return;
  if (!updatePass) {
    if (!c.started_) {
      c.started_ = true;
      c.start();
    }
    return;
  }
  if (c.started_) c.update();
}

void ComponentLifecycle::destroy(Component& c) {
  if (c.destroyed_) return;
  if (c.live_) {
    c.live_ = false;
    c.engine().routines().stopOwnedBy(&c);
    c.onDisable();
  }
  c.destroyed_ = true;
  // onDisable() ran with destroyed_ still false and could start routines, so stop again.
  c.engine().routines().stopOwnedBy(&c);
  c.beforeDestroy();
  if (c.awake_) c.onDestroy();
  c.engine().routines().stopOwnedBy(&c);
}

void ComponentLifecycle::applicationPause(Component& c, bool paused) {
  if (c.live_) c.onApplicationPause(paused);
}

void ComponentLifecycle::applicationFocus(Component& c, bool focused) {
  if (c.live_) c.onApplicationFocus(focused);
}

bool ComponentLifecycle::started(const Component& c) { return c.started_; }

bool ComponentLifecycle::awaitsStart(const Component& c) { return c.live_ && !c.destroyed_ && !c.started_; }

}  // namespace eng
