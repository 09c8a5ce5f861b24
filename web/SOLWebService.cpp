/*
 * Keeps one web-service client per run and starts its work. Instance() finds or makes the client,
 * caches it and calls Initialize(), whose event leads back to initializedDone(); there the
 * app-info request goes out and both game controllers are set up. The cache and the once-per-run
 * flag sit behind one lock, and ResetRun() clears them for the next engine.
 */
#include "web/SOLWebService.h"

#include <mutex>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneServiceRegistry.h"
#include "shell/GameConfig.h"
#include "solitaire/SOLController.h"
#include "spider/SPIController.h"
#include "web/WebConfig.h"

namespace VOK::CORE {
namespace {

struct RunState {
  // Recursive because Instance() holds it while Initialize() runs initializedDone(), which locks
  // it again on the same thread; a plain mutex would deadlock.
  std::recursive_mutex lock;
  SOLWebService* cached = nullptr;
  bool exchangeStarted = false;
};

RunState& Run() {
  static RunState run;
  return run;
}

}  // namespace

SOLWebService::SOLWebService() : SOLWebService(eng::Engine::current() ? PortsOf(*eng::Engine::current()) : WebPorts{}) {}

SOLWebService::SOLWebService(WebPorts ports) : WebService(std::move(ports)) {
  eng::SceneServiceRegistry::add(&SOLWebService::ResetRun);
  onInitializedDone.subscribe(this, &SOLWebService::initializedDone);
}

SOLWebService* SOLWebService::Instance() {
  if (applicationIsQuitting) return nullptr;
  auto& run = Run();
  std::lock_guard hold(run.lock);
  if (run.cached) return run.cached;
  eng::Engine* engine = eng::Engine::current();
  if (engine == nullptr) {
    eng::log(std::string("No engine for the service ") + kObjectName);
    return nullptr;
  }
  WebConfig::Instance().Reload();  // a new client starts from the settings and no promoted games
  // Cached before Initialize(), so code called from there that asks for the client gets this one
  // instead of starting over.
  run.cached = FindOrMake(*engine);
  run.cached->Initialize();
  return run.cached;
}

SOLWebService* SOLWebService::FindOrMake(eng::Engine& engine) {
  const auto found = engine.findComponents<SOLWebService>();
  if (!found.empty()) {
    found.front()->object().setName(kObjectName);
    return found.front();
  }
  eng::SceneObject& object = engine.createObject(kObjectName);
  object.markPersistent();
  auto client = std::make_unique<SOLWebService>(PortsOf(engine));
  // Taken before the move below, which leaves the unique_ptr empty.
  SOLWebService* made = client.get();
  object.attachComponent(std::move(client));
  return made;
}

SOLWebService* SOLWebService::Existing() {
  auto& run = Run();
  std::lock_guard hold(run.lock);
  return run.cached;
}

WebPorts SOLWebService::PortsOf(eng::Engine& engine) {
  WebPorts ports;
  ports.http = &engine.http();
  ports.platform = engine.device().info();
  // Holds the engine by reference, so the engine must outlive these ports.
  ports.secondsSinceStart = [&engine] { return engine.time().realTime(); };
  return ports;
}

// Enabling a client lifts the block that the destruction of an earlier one put on Instance().
void SOLWebService::beforeEnable() { applicationIsQuitting = false; }

void SOLWebService::beforeDestroy() {
  auto& run = Run();
  std::lock_guard hold(run.lock);
  // A client that is not the cached one can go without emptying the cache or blocking Instance().
  if (run.cached != this) return;
  run.cached = nullptr;
  applicationIsQuitting = true;
}

// A new engine is a new run: no client yet, and the exchange may run again.
void SOLWebService::ResetRun() {
  auto& run = Run();
  std::lock_guard hold(run.lock);
  run.cached = nullptr;
  run.exchangeStarted = false;
  applicationIsQuitting = false;
}

void SOLWebService::initializedDone() {
  {
    auto& run = Run();
    std::lock_guard hold(run.lock);
    // A later client in the same run stops here and sends no second app-info request.
    if (run.exchangeStarted) return;
    run.exchangeStarted = true;
  }
  GetAppInfo([this](const std::string& result, bool success, int code) { onAppInfo(result, success, code); },
             GameConfig::KEY_WEB_SERVICE::KEY_WS_GAME_NAME(), GameConfig::KEY_WEB_SERVICE::KEY_WS_DEV_NAME());
  SOLITAIRE::SOLController::Instance().Initialize();
  SPIDER::SPIController::Instance().Initialize();
}

}  // namespace VOK::CORE
