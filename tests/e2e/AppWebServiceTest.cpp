/*
 * Runs the app against a web service started inside the test process and checks what reaches the
 * menu. Promoted games' pictures land in a cache folder under the app's writable folder, and the
 * menu's button then shows one of them. The app's clock is held while answers arrive and moves on
 * to the menu afterwards, so the outcome does not hang on how quickly they come. Further cases use
 * an address where nothing listens and one with a refused scheme.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/e2e/AppSession.h"
#include "tools/webservice/WebServiceServer.h"
#include "web/PromoteSprite.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kButton = "Canvas/Promotion/Button";

// Parsing does not throw: a missing or broken file gives a discarded value, which is no object,
// and so the empty string that startService() reports as a failure.
std::string shippedPartner() {
  std::ifstream in(AppSession::builtDataFolder() + "/settings.json");
  const json settings = json::parse(in, nullptr, false);
  return settings.is_object() ? settings.value("KEY_WS_PARTNER", "") : "";
}

// The reference service on a free loopback port, with its catalogue in folder.
std::unique_ptr<webservice::WebServiceServer> startService(const fs::path& folder) {
  webservice::ServiceOptions options;
  // Port 0 lets the system choose, so the address is known after start(); the tests read it from
  // baseAddress().
  options.port = 0;
  options.dataDir = folder.string();
  options.partner = shippedPartner();
  auto server = std::make_unique<webservice::WebServiceServer>(options);
  EXPECT_FALSE(options.partner.empty());
  EXPECT_TRUE(server->start()) << server->error();
  return server;
}

// Polled while the folder may not exist yet: with the error code set, the iterator equals the end
// and the count is 0.
std::size_t cachedPictures(AppSession& app) {
  const fs::path folder = app.writableFolder() / "promote-res";
  std::error_code error;
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".png") ++count;
  return count;
}

bool buttonShown(AppSession& app) {
  const json state = app.state();
  const json* button = AppSession::findObject(state, kButton);
  return button && (*button)["visible"].get<bool>();
}

// The ASSERT leaves this helper alone; the calling test goes on.
void reachMenu(AppSession& app) {
  app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 5}});
  const json state = app.state();
  ASSERT_EQ(state["scene"], state["shell"]["sceneMenu"]);
}

TEST(AppWebServiceTest, ThePromotedGamesReachTheMenuButton) {
  const fs::path work = AppSession::testFolder("served");
  const auto service = startService(work / "service");
  AppSession app(work, 720, 1280, "", {"--web-service", service->baseAddress()});

  // The menu reads the promote list when it starts: the flash page is held until every promoted
  // game's picture (asked for once the list was taken) is in the cache, or the client logged a
  // failure.
  ASSERT_GT(service->gameCount(), 0u);
  ASSERT_TRUE(app.holdUntil([&] {
    // A logged failure also ends the wait, and the count check that follows then fails with the
    // log instead of after a minute.
    return cachedPictures(app) == service->gameCount() || app.log().find("WebService: ") != std::string::npos;
  })) << app.log();
  ASSERT_EQ(cachedPictures(app), service->gameCount()) << app.log();
  reachMenu(app);
  app.send({{"cmd", "advance"}, {"seconds", 0.1}, {"frame", 0.02}});
  ASSERT_TRUE(buttonShown(app)) << app.log();

  const json state = app.state();
  const std::string sprite = AppSession::findObject(state, kButton)->value("sprite", "");
  const std::string prefix = VOK::CORE::PromoteSprite::kPrefix;
  // rfind from position 0 finds the prefix at the very start or not at all. What follows it is the
  // game's name, which is also the file name of its picture.
  ASSERT_EQ(sprite.rfind(prefix, 0), 0u) << sprite;
  const std::string game = sprite.substr(prefix.size());
  EXPECT_TRUE(fs::exists(app.writableFolder() / "promote-res" / (game + ".png"))) << game;
  // One request of each kind, and one per picture, shows that nothing was fetched again when the
  // menu opened.
  EXPECT_EQ(service->appInfoCount(), 1);
  EXPECT_EQ(service->promoteListCount(), 1);
  EXPECT_EQ(service->pictureCount(), static_cast<int>(service->gameCount())) << "a picture was asked for twice";

  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

TEST(AppWebServiceTest, WithoutAServiceTheMenuWorksAndShowsNoPromotion) {
  const fs::path work = AppSession::testFolder("silent");
  std::string address;
  {
    // Started for its address alone: a well-formed one whose port was in use a moment ago.
    const auto service = startService(work / "service");
    address = service->baseAddress();
  }  // stopped: nothing listens on its port any more
  AppSession app(work, 720, 1280, "", {"--web-service", address});

  EXPECT_TRUE(app.holdUntil([&] { return app.log().find("WebService: AppInfo got no answer") != std::string::npos; }))
      << app.log();
  reachMenu(app);
  app.send({{"cmd", "advance"}, {"seconds", 6}, {"frame", 0.1}});  // longer than one promotion turn
  const json menu = app.state();
  const json* button = AppSession::findObject(menu, kButton);
  // The button must exist and be hidden. buttonShown() would not do here, as it also returns false
  // for a missing button.
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE((*button)["visible"].get<bool>());
  EXPECT_FALSE(fs::exists(app.writableFolder() / "promote-res"));

  // A game must still open and be playable from the menu after the service failed to answer.
  app.send({{"cmd", "tap"}, {"object", "Canvas/Games/Portrait/Klondike/Play"}});
  app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
  const json state = app.state();
  EXPECT_EQ(state["scene"], state["shell"]["scenePlay"]);
  EXPECT_EQ(state["shell"]["game"], "SOLITAIRE");
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

// No quit command is sent: the process ends by itself on the refused scheme, with exit code 2 and
// the reason in its log.
TEST(AppWebServiceTest, AnUnsafeServiceAddressEndsTheAppBeforeItStarts) {
  AppSession app(AppSession::testFolder("refused"), 720, 1280, "", {"--web-service", "file:///etc/dmob/"});
  EXPECT_EQ(app.finish(), 2);
  EXPECT_NE(app.log().find("cardolia: --web-service must start with http:// or https://"), std::string::npos)
      << app.log();
}

}  // namespace
}  // namespace e2e
