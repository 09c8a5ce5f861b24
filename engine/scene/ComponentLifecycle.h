#pragma once

namespace eng {

class Component;

// The engine's side of a component's life: brings its awake/enable/disable/destroy calls in line
// with its state, starts it and updates it. Not for game code.
class ComponentLifecycle {
 public:
  // Calls awake/onEnable/onDisable as the component's and its object's state now require.
  static void refresh(Component& component);
  static void startAndUpdate(Component& component, bool updatePass);
  static void destroy(Component& component);
  static void applicationPause(Component& component, bool paused);
  static void applicationFocus(Component& component, bool focused);
  static bool started(const Component& component);
  // Live but its start() has not run yet: it runs in the next frame.
  static bool awaitsStart(const Component& component);
};

}  // namespace eng
