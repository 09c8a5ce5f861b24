#pragma once
#include "web/WebPorts.h"
#include "web/WebService.h"

namespace eng {
class Engine;
}

namespace VOK::CORE {

// The application's web-service client: one per run, on a scene object named "SOLWebService"
// that survives scene changes. Instance() gives none once that object is gone
// (applicationIsQuitting); otherwise it takes the client found among the loaded objects, or
// makes one on the engine's ports, and initialises it whenever none was cached. The
// initialisation starts the app-info exchange once per run and sets up both rules engines,
// whether or not the service answers.
class SOLWebService final : public WebService {
 public:
  static constexpr const char* kObjectName = "SOLWebService";

  // On the ports of the current engine (a client placed in a scene document).
  SOLWebService();
  explicit SOLWebService(WebPorts ports);

  static SOLWebService* Instance();
  // The cached client, without looking for or making one.
  static SOLWebService* Existing();
  // The engine's HTTP client, device description and running time.
  static WebPorts PortsOf(eng::Engine& engine);

 private:
  void beforeEnable() override;
  void beforeDestroy() override;
  void initializedDone();
  static SOLWebService* FindOrMake(eng::Engine& engine);
  static void ResetRun();
};

}  // namespace VOK::CORE
