#pragma once
#include <functional>

#include "engine/ports/Device.h"
#include "engine/ports/HttpClient.h"
#include "web/WebLimits.h"

namespace VOK::CORE {

// What the web-service client runs on. http must outlive the client; secondsSinceStart gives
// the application's running time (the request's "Time").
struct WebPorts {
  eng::HttpClient* http = nullptr;
  eng::PlatformInfo platform;
  std::function<double()> secondsSinceStart;
  WebLimits limits;
};

}  // namespace VOK::CORE
