#pragma once
#include <memory>

#include "engine/routine/Routine.h"

namespace eng {

class Engine;
class SceneObject;

// Base of every controller: behaviour attached to a scene object. The engine calls
//   awake()      once, when the object is first active (after its whole scene is built),
//   onEnable()   whenever the component becomes enabled on an active object,
//   start()      once, before its first update(),
//   update()     every frame while enabled (read engine().time() for the frame time),
//   onDisable()  when it stops being enabled or its object goes inactive or is destroyed,
//   onDestroy()  once, when it or its object is destroyed (at the end of the frame).
// Routines started with startRoutine are stopped when the component is disabled or destroyed.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const { return live_; }
  bool destroyed() const { return destroyed_; }
  // Removes this component at the end of the frame.
  void destroy();

  RoutineHandle startRoutine(Routine routine);
  // Stops the routine and clears the handle.
  void stopRoutine(RoutineHandle& handle);
  void stopAllRoutines();

  // The copy made when its object is instantiated from a template; components that return
  // null are not copied. Derive from ClonableComponent to get one.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }

 protected:
  virtual void awake() {}
  virtual void start() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void update() {}
  virtual void onApplicationPause(bool paused) {}
  virtual void onApplicationFocus(bool focused) {}

 private:
  friend class SceneObject;
  friend class ComponentLifecycle;
  // Engine-side hooks for base classes (the scene-service singleton) that must not depend on
  // derived classes calling up.
  virtual void beforeEnable() {}
  virtual void beforeDestroy() {}

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
};

// Gives a component a clone() through its copy constructor.
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace eng
