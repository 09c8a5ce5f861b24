/*
 * Starts the reference service on a temporary data folder and plays whole app runs against it,
 * noting the client's events for the tests to check. A test that talks to the service calls
 * StartService first, because Settings reads the running server's address. RunStartUp then builds
 * a run and its engine, adds the start-up component, listens to the client and pumps frames until
 * no request is in flight. The folder belongs to the fixture and not to a run, so pictures cached
 * by one run are found by the next.
 */
#include "tests/web/ExchangeFixture.h"

#include <algorithm>
#include <filesystem>

#include "engine/ports/HeadlessDevice.h"
#include "tests/web/Pump.h"
#include "tools/webservice/PromoteCatalogue.h"
#include "web/WebConfig.h"

namespace cardolia_test {

void ExchangeFixture::StartService(const std::optional<std::string>& catalogue) {
  const std::string dir = folder.path() + "/service";
  if (catalogue) {
    std::string error;
    ASSERT_TRUE(webservice::PromoteCatalogue::writeDefaults(dir, error)) << error;
    const std::string text = *catalogue;
    // Written after the defaults, so that the test's text takes the place of their promote.json.
    ASSERT_TRUE(eng::Platform::files().writeFile(dir + "/promote.json", eng::Bytes(text.begin(), text.end())));
  }
  webservice::ServiceOptions options;
  // Port 0 lets the system pick a free port; the real one is known only once the server has
  // started.
  options.port = 0;
  options.dataDir = dir;
  options.partner = kPartner;
  server = std::make_unique<webservice::WebServiceServer>(options);
  ASSERT_TRUE(server->start()) << server->error();
}

WebRunSettings ExchangeFixture::Settings() const {
  WebRunSettings settings;
  settings.address = server->baseAddress();
  settings.partner = kPartner;
  return settings;
}

VOK::CORE::SOLWebService* ExchangeFixture::RunStartUp(const WebRunSettings& settings,
                                                      const eng::PlatformInfo& platform) {
  // Assigning a new object alone would build it before the old one is destroyed. The resets make
  // sure the earlier engine, then its run, are gone before the next run begins.
  engine.reset();
  run.reset();
  events = Events{};
  current = settings;
  run = std::make_unique<WebRun>(settings);
  eng::EnginePorts ports;
  auto recording = std::make_unique<RecordingHttpClient>();
  // The plain pointer is taken before ownership moves into the ports and on to the engine. It is
  // good only until the engine is reset.
  http = recording.get();
  ports.http = std::move(recording);
  ports.device = std::make_unique<eng::HeadlessDevice>(platform);
  engine = std::make_unique<eng::Engine>(std::move(ports));
  engine->createObject("StartUp").addComponent<VOK::CORE::GameWebServices>();
  client = VOK::CORE::SOLWebService::Existing();
  if (client == nullptr) return nullptr;
  // The listeners are in place before the first frame is pumped, and answers are delivered by
  // polling in those frames.
  client->onAppInfoDone.add([this] { ++events.appInfoDone; });
  client->onAppInfoFail.add([this] { ++events.appInfoFail; });
  client->onLoadConfigPromoteListDone.add([this] { ++events.promoteListDone; });
  client->onResourcePromoteReady.add([this](std::string tag) { events.ready.push_back(tag); });
  EXPECT_TRUE(PumpUntilIdle());
  return client;
}

// The check follows the step, so at least one frame runs even when nothing is in flight.
bool ExchangeFixture::PumpUntilIdle() {
  return PumpUntil(*engine, [this] { return client->RequestsInFlight() == 0; });
}

std::vector<std::string> ExchangeFixture::CachedFiles() const {
  std::vector<std::string> names;
  // With an error code, a cache folder that does not exist gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(CacheFolder(), ec)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting lets tests compare the whole list.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ExchangeFixture::PromotedNames() const {
  std::vector<std::string> names;
  for (const auto& [name, item] : VOK::CORE::WebConfig::Instance().PromoteDic) names.push_back(name);
  return names;
}

}  // namespace cardolia_test
