#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/storage/TestFolder.h"
#include "tests/web/RecordingHttpClient.h"
#include "tests/web/WebRun.h"
#include "tools/webservice/WebServiceServer.h"
#include "web/GameWebServices.h"
#include "web/SOLWebService.h"

namespace cardolia_test {

// The reference service on a free loopback port, and runs of the app (an engine on headless
// ports but the real libcurl client) whose start-up object exchanges with it over real HTTP.
// The writable folder is a fresh temporary folder.
class ExchangeFixture : public ::testing::Test {
 protected:
  static constexpr char kPartner[] = "COM.CARDOLIA.TEST";

  struct Events {
    int appInfoDone = 0;
    int appInfoFail = 0;
    int promoteListDone = 0;
    std::vector<std::string> ready;
  };

  // Starts the service; a catalogue (promote.json text) replaces the default games, whose
  // pictures stay available.
  void StartService(const std::optional<std::string>& catalogue = std::nullopt);
  WebRunSettings Settings() const;
  // A new run with its start-up object, run frame by frame until every request is answered.
  VOK::CORE::SOLWebService* RunStartUp(const WebRunSettings& settings,
                                       const eng::PlatformInfo& platform = WebRun::TestPlatform());
  bool PumpUntilIdle();
  std::string CacheFolder() const { return folder.path() + "/promote-res"; }
  std::vector<std::string> CachedFiles() const;
  std::vector<std::string> PromotedNames() const;

  TestFolder folder;
  std::unique_ptr<webservice::WebServiceServer> server;
  std::unique_ptr<WebRun> run;
  std::unique_ptr<eng::Engine> engine;
  RecordingHttpClient* http = nullptr;  // the engine's
  VOK::CORE::SOLWebService* client = nullptr;
  WebRunSettings current;  // of the last run
  Events events;
};

}  // namespace cardolia_test
