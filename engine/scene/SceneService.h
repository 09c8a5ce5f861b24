#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneServiceRegistry.h"

namespace eng {

// A long-lived service with a presence in the scene, reached through T::Instance():
//   class SoundController : public eng::SceneService<SoundController> {
//    public:
//     static constexpr const char* kObjectName = "SoundController";
//   };
// Instance() yields null once applicationIsQuitting is set. Otherwise, holding the lock, when no
// instance is cached it caches the first T found among the loaded objects; if there are fewer
// than two, it logs "[Singleton] Using instance already created: <object name>" for a found one,
// or makes a new object named kObjectName with a new T, which survives scene changes. With two or
// more present the first stays cached and nothing is logged. When the cached instance's object
// is destroyed applicationIsQuitting is set; enabling any instance clears it.
template <class T>
class SceneService : public Component {
 public:
  static T* Instance() {
    if (quitting()) return nullptr;
    std::lock_guard<std::recursive_mutex> hold(lock());
    if (!cached()) {
      Engine* engine = Engine::current();
      if (!engine) {
        log(std::string("No engine for the service ") + T::kObjectName);
        return nullptr;
      }
      const auto found = engine->findComponents<T>();
      cached() = found.empty() ? nullptr : found.front();
      if (found.size() < 2) {
        if (cached()) {
          log("[Singleton] Using instance already created: " + cached()->object().name());
        } else {
          SceneObject& object = engine->createObject(T::kObjectName);
          object.markPersistent();
          auto service = std::make_unique<T>();
          cached() = service.get();  // set first: the service's own awake may read Instance()
          object.attachComponent(std::move(service));
        }
      }
    }
    return cached();
  }

  static bool applicationIsQuitting() { return quitting(); }

 protected:
  SceneService() { SceneServiceRegistry::add(&SceneService::reset); }
  SceneService(const SceneService&) : Component() { SceneServiceRegistry::add(&SceneService::reset); }

 private:
  void beforeEnable() override { quitting() = false; }
  void beforeDestroy() override {
    if (cached() == this) {
      cached() = nullptr;
      quitting() = true;
    }
  }

  static void reset() {
    std::lock_guard<std::recursive_mutex> hold(lock());
    cached() = nullptr;
    quitting() = false;
  }
  static T*& cached() {
    static T* instance = nullptr;
    return instance;
  }
  static bool& quitting() {
    static bool flag = false;
    return flag;
  }
  static std::recursive_mutex& lock() {
    static std::recursive_mutex mutex;
    return mutex;
  }
};

}  // namespace eng
