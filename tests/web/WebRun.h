#pragma once
#include <string>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/ports/Device.h"
#include "web/WebPorts.h"

namespace cardolia_test {

struct WebRunSettings {
  std::string address;  // the service's base address, ending in "/dmob/"
  std::string partner = "COM.CARDOLIA.TEST";
  std::string gameName = "CardoliaSolitaire";
  std::string devName = "CardoliaStudio";
};

// The web settings of a test: installed while it lives (the defaults come back afterwards),
// with the log lines of that time captured (among them the complaints about the absent
// settings of other subsystems).
class WebRun {
 public:
  explicit WebRun(const WebRunSettings& settings);
  ~WebRun();
  WebRun(const WebRun&) = delete;
  WebRun& operator=(const WebRun&) = delete;

  static void InstallSettings(const WebRunSettings& settings);
  static eng::PlatformInfo TestPlatform();
  static VOK::CORE::WebPorts Ports(eng::HttpClient& http, double timeoutSeconds = 3.0);

  const eng::ScopedLogCapture& log() const { return log_; }

 private:
  eng::ScopedLogCapture log_;
};

}  // namespace cardolia_test
