/*
 * Installs a small settings document for web tests and builds the ports a WebService runs on. An
 * instance restores the defaults when destroyed; callers of the static functions must do that
 * themselves.
 */
#include "tests/web/WebRun.h"

#include <nlohmann/json.hpp>

#include "storage/AppSettings.h"

namespace cardolia_test {

WebRun::WebRun(const WebRunSettings& settings) { InstallSettings(settings); }

WebRun::~WebRun() { VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings()); }

void WebRun::InstallSettings(const WebRunSettings& settings) {
  // Goes through JSON text and the settings parser, so values take the same path as a parsed
  // document.
  const nlohmann::json document = {{"KEY_WS_API", settings.address},
                                   {"KEY_WS_PARTNER", settings.partner},
                                   {"KEY_WS_GAME_NAME", settings.gameName},
                                   {"KEY_WS_DEV_NAME", settings.devName}};
  VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Parse(document.dump(), "test settings"));
}

eng::PlatformInfo WebRun::TestPlatform() {
  eng::PlatformInfo platform;
  platform.packageId = "com.cardolia.games";
  platform.version = "1.0.3";
  platform.deviceId = "device-0001";
  platform.deviceModel = "Test Phone";
  platform.operatingSystem = "TestOS 1";
  return platform;
}

VOK::CORE::WebPorts WebRun::Ports(eng::HttpClient& http, double timeoutSeconds) {
  VOK::CORE::WebPorts ports;
  // Only the address is kept, so the client must outlive every service built from these ports.
  ports.http = &http;
  ports.platform = TestPlatform();
  ports.limits.requestTimeoutSeconds = timeoutSeconds;
  ports.limits.pictureTimeoutSeconds = timeoutSeconds;
  return ports;
}

}  // namespace cardolia_test
