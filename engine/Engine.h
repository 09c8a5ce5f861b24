#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/ports/HttpClient.h"
#include "engine/ports/Random.h"
#include "engine/ports/Renderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ControllerRegistry.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/view/View.h"

namespace eng {

// The ports an engine runs on. Any left empty gets its headless implementation.
struct EnginePorts {
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Random> random;
  std::unique_ptr<Device> device;
  std::unique_ptr<HttpClient> http;
};

// The engine: the ports, the loaded scene and the persistent objects, and the frame loop.
// One engine is one run of the application; making a new one starts a new run (the scene-service
// singletons start empty again). Engine::current() is the one made last that is still alive.
class Engine {
 public:
  explicit Engine(EnginePorts ports = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  // One frame of realDt seconds: pending scene (if loaded outside a frame), orientation layout,
  // input events, HTTP answers, start and update of the components, routines, tweens,
  // destruction sweep, draw; a scene loaded during the frame replaces the current one at its end.
  // Does nothing while the application is paused. idleDt is the part of realDt the loop slept
  // because nothing was due (see idleSeconds): it is not clamped to maxDeltaTime.
  void frame(float realDt, float idleDt = 0.0f);

  // Idle frames. Real seconds from the end of the last frame until the engine has something to
  // do that no input brings: 0 while anything moves or polls (the last frame's picture changed, a
  // tween moves something visible, a routine waits a frame or a condition, a scene is pending,
  // the scene changed after the last draw, a component waits for its start()), else the time to
  // the nearest routine wait in game or real time, the nearest tween start or end (see
  // TweenManager::secondsToNextWake) or the HTTP client's next poll (see
  // HttpClient::secondsToNextPoll), or kNoWake.
  static constexpr double kNoWake = RoutineScheduler::kNoWake;
  double idleSeconds() const;
  // Whether the last frame showed something other than the frame before it.
  bool lastFrameChanged() const { return frameChanged_; }
  // When on, a frame that would show the same picture as the last one drawn is not handed to the
  // renderer (the window keeps showing it). Off by default: every frame is drawn.
  void setSkipUnchangedFrames(bool skip) { skipUnchangedFrames_ = skip; }
  // The next frame is drawn even if unchanged (the window lost its pixels, a capture is due).
  void requestRedraw() { redrawRequested_ = true; }

  // Ports and services.
  Renderer& renderer() const { return *ports_.renderer; }
  Audio& audio() const { return *ports_.audio; }
  Clock& clock() const { return *ports_.clock; }
  Random& random() const { return *ports_.random; }
  Device& device() const { return *ports_.device; }
  HttpClient& http() const { return *ports_.http; }
  Time& time() { return time_; }
  View& view() { return view_; }
  const View& view() const { return view_; }
  Input& input() { return input_; }
  TweenManager& tweens() { return tweens_; }
  RoutineScheduler& routines() { return routines_; }

  // Scenes. loadScene replaces the scene at the end of the frame (or at the start of the next
  // frame when called outside one); an unknown name is logged and changes nothing.
  SceneRegistry& scenes() { return scenes_; }
  ControllerRegistry& controllers() { return controllers_; }
  void loadScene(const std::string& name);
  const std::string& sceneName() const { return scene_->name(); }
  // Raised when a loaded scene has replaced the old one (its objects made and awake).
  Event<> onSceneLoaded;
  Scene& scene() const { return *scene_; }
  Scene& persistentScene() const { return *persistent_; }

  // Objects. A null parent makes a top-level object of the current scene.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // A copy of source and its children (sprites, widgets, layouts, clonable components), with the
  // same names, under parent; the copy keeps source's local placement.
  SceneObject& instantiate(const SceneObject& source, SceneObject* parent = nullptr);
  // A top-level object by name and a path below it, in the scene and then among the persistent
  // objects; findByName searches every object, depth first.
  SceneObject* find(std::string_view path) const;
  SceneObject* findByName(std::string_view name) const;
  // Visits every object (scene first, then persistent), depth first, until visit returns false.
  void forEachObject(const std::function<bool(SceneObject&)>& visit) const;
  template <class T>
  T* findComponent() const {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) { return (found = o.getComponent<T>()) == nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> all;
    forEachObject([&](SceneObject& o) {
      for (const auto& c : o.components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) all.push_back(t);
      }
      return true;
    });
    return all;
  }

  // Screen size in pixels (from the backend); landscape when wider than tall.
  void setScreenSize(int width, int height) { view_.setScreenSize(width, height); }

  // Mobile lifecycle. Pausing calls onApplicationPause(true) on every enabled component and
  // raises onWillEnterBackground (where data is saved); resuming calls onApplicationPause(false)
  // and clamps the first frame time after it to maxResumeDeltaTime.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  void setFocused(bool focused);
  Event<> onWillEnterBackground;
  Event<> onDidEnterForeground;
  // Frame times are clamped to this (a long hitch is not replayed as game time).
  float maxDeltaTime = 1.0f / 3.0f;
  float maxResumeDeltaTime = 1.0f / 30.0f;
  // How long a back key held across a scene change goes unseen in the new scene: the lock-out
  // every back-key handler keeps between two actions.
  static constexpr float kBackHoldOff = 0.25f;

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // The last frame's draw list (for tools and tests).
  const DrawList& drawList() const { return drawList_; }

 private:
  friend class SceneObject;
  friend class Component;

  std::unique_ptr<SceneObject> makeRoot(const std::string& name);
  std::vector<SceneObject*> roots() const;
  void registerComponent(Component& component);
  void queueDestroy(SceneObject& object);
  void queueDestroy(Component& component);
  bool lifecycleSuspended() const { return suspendLifecycle_ > 0; }
  void refreshSubtree(SceneObject& object);
  void processInput();
  void updateComponents();
  void sweep();
  void teardown(SceneObject& object);
  void draw();
  void switchScene();
  void applyLayouts();
  SceneObject& cloneInto(const SceneObject& source, SceneObject& parent);

  EnginePorts ports_;
  Time time_;
  View view_;
  Input input_;
  PointerDispatcher pointer_;
  DrawList drawList_;
  std::vector<DrawCommand> commands_;
  struct ViewKey {
    int width = 0, height = 0;
    float pixelsPerUnit = 0.0f;
    Vec2 origin;
    bool operator==(const ViewKey& o) const {
      return width == o.width && height == o.height && pixelsPerUnit == o.pixelsPerUnit && origin.x == o.origin.x &&
             origin.y == o.origin.y;
    }
  };
  std::uint64_t signature_ = 0;
  std::uint64_t drawnRevision_ = 0;
  ViewKey drawnView_;
  bool componentAwaitsStart() const;
  bool hasSignature_ = false;
  bool frameChanged_ = true;
  bool redrawRequested_ = false;
  bool skipUnchangedFrames_ = false;
  RoutineScheduler routines_;
  TweenManager tweens_;
  SceneRegistry scenes_;
  ControllerRegistry controllers_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Component*> components_;
  std::vector<ObjectRef> doomedObjects_;
  std::vector<std::pair<ObjectRef, Component*>> doomedComponents_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  bool inFrame_ = false;
  bool paused_ = false;
  bool clampNextFrame_ = false;
  bool quitRequested_ = false;
  int suspendLifecycle_ = 0;
  Orientation layoutOrientation_ = Orientation::Portrait;
  Engine* previous_ = nullptr;
};

}  // namespace eng
