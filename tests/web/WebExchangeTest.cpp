/*
 * Plays the app's start-up exchange with the reference service over loopback HTTP: AppInfo brings
 * a token, the promote list is accepted only with that same token, and each game's picture is
 * downloaded or taken from the cache. Apart from the test without a service, each test starts the
 * service, runs the start-up object to the end and then compares the client's events, the promoted
 * games, the cache folder and the server's counters. The fixture clears its events for every run,
 * while the server keeps counting as long as it lives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "solitaire/SOLLogic.h"
#include "spider/SPIController.h"
#include "tests/web/ExchangeFixture.h"
#include "tests/web/Pump.h"
#include "tests/web/SilentListener.h"
#include "tools/webservice/PromoteCatalogue.h"
#include "web/PromoteCache.h"
#include "web/WebConfig.h"

namespace VOK::CORE {
namespace {

using cardolia_test::PumpUntil;

// Expected after success, rejection and network failure alike, since the games must be playable
// without the service.
bool RulesInitialised() {
  return SOLITAIRE::SOLLogic::Instance().IsInitialized() && SPIDER::SPIController::Instance().IsInitialized();
}

std::vector<std::string> DefaultNames() {
  std::vector<std::string> names;
  for (const auto& game : webservice::PromoteCatalogue::defaults()) names.push_back(game.gameName);
  // Sorted to match the lists of names and files it is compared with.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> PngFiles(const std::vector<std::string>& names) {
  std::vector<std::string> files;
  for (const auto& name : names) files.push_back(name + ".png");
  return files;
}

// What a request hands to its callback. In these tests code 1 goes with success, -1 with no answer
// and an empty result, and -2 with an answer whose token differs, whose text is still passed on.
struct Answer {
  std::string result;
  bool success = false;
  int code = 0;
};

class WebExchangeTest : public cardolia_test::ExchangeFixture {
 protected:
  // Calls one request of the client with a callback of its own and waits for the answer.
  std::optional<Answer> Ask(bool appInfo) {
    // Stays empty if no callback comes within the pump's frame limit, so callers check it before
    // reading the answer.
    std::optional<Answer> answer;
    auto callback = [&](const std::string& result, bool success, int code) { answer = Answer{result, success, code}; };
    if (appInfo) client->GetAppInfo(callback, current.gameName, current.devName);
    else client->GetPromoteList(callback, current.gameName, current.devName);
    EXPECT_TRUE(PumpUntil(*engine, [&] { return answer.has_value(); }));
    return answer;
  }
};

TEST_F(WebExchangeTest, StartUpFetchesThePromoteListAndAPictureForEveryGame) {
  StartService();
  ASSERT_TRUE(RunStartUp(Settings()));
  EXPECT_EQ(events.appInfoDone, 1);
  EXPECT_EQ(events.appInfoFail, 0);
  EXPECT_EQ(events.promoteListDone, 1);
  EXPECT_TRUE(RulesInitialised());
  EXPECT_EQ(client->Token().size(), 32u);
  // The client's token has to be one the server has on record, not just a text of the right
  // length.
  EXPECT_TRUE(server->sessions().known(client->Token()));
  EXPECT_EQ(PromotedNames(), DefaultNames());
  for (const auto& [name, item] : WebConfig::Instance().PromoteDic) {
    ASSERT_NE(item.ImageData, nullptr) << name;
    EXPECT_EQ(item.ImageData->width, 256) << name;
    EXPECT_EQ(item.LinkImage, server->baseAddress() + "promote/" + name + ".png");
    EXPECT_FALSE(item.Description.empty());
  }
  EXPECT_EQ(CachedFiles(), PngFiles(DefaultNames()));
  EXPECT_EQ(server->appInfoCount(), 1);
  EXPECT_EQ(server->promoteListCount(), 1);
  EXPECT_EQ(server->pictureCount(), 6);  // once per game
  // Pictures become ready in the order their downloads end, which may vary, so the tags are sorted
  // before the comparison.
  std::sort(events.ready.begin(), events.ready.end());
  EXPECT_EQ(events.ready, DefaultNames());

  // The client still takes requests after the exchange has ended, and a caller's own callback gets
  // the unparsed answer.
  const auto answer = Ask(true);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->success);
  EXPECT_EQ(answer->code, 1);
  EXPECT_NE(answer->result.find("\"Token\""), std::string::npos);
}

TEST_F(WebExchangeTest, NothingListeningStillInitialisesTheRulesAndAsksForNoPromoteList) {
  int port = 0;
  {
    // The listener finds a free port and gives it up at the end of the block, so the address used
    // below is one where connections are refused.
    cardolia_test::SilentListener taken;
    port = taken.port();
  }
  cardolia_test::WebRunSettings settings;
  settings.address = "http://127.0.0.1:" + std::to_string(port) + "/dmob/";
  ASSERT_TRUE(RunStartUp(settings));
  EXPECT_EQ(events.appInfoDone, 1);  // a network failure still ends the exchange
  EXPECT_EQ(events.appInfoFail, 0);
  EXPECT_EQ(events.promoteListDone, 0);
  EXPECT_TRUE(RulesInitialised());
  EXPECT_EQ(http->countContaining("/dmob/AppInfo?"), 1);
  EXPECT_EQ(http->countContaining("PromoteList"), 0);
  EXPECT_TRUE(WebConfig::Instance().PromoteDic.empty());
  EXPECT_TRUE(run->log().contains("AppInfo got no answer"));

  // A direct request reports the same failure to its caller as code -1.
  const auto answer = Ask(true);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, -1);
  EXPECT_FALSE(answer->success);
  EXPECT_EQ(answer->result, "");
}

TEST_F(WebExchangeTest, APromoteListWithAnotherTokenIsRejectedAndChangesNothing) {
  StartService();
  ASSERT_TRUE(RunStartUp(Settings()));
  // Addresses of the pictures are kept, not their contents, so even replacing a picture by an
  // equal one would be noticed.
  std::map<std::string, const eng::Image*> before;
  for (const auto& [name, item] : WebConfig::Instance().PromoteDic) before[name] = item.ImageData.get();
  ASSERT_EQ(before.size(), 6u);

  server->sessions().forgetAll();  // the service renews the session with a new token
  // The client still holds the first token. The answer carries the new one, so it is refused with
  // -2 and the promoted games stay as they were.
  const auto answer = Ask(false);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, -2);
  EXPECT_FALSE(answer->success);
  EXPECT_NE(answer->result.find("\"Token\""), std::string::npos);
  EXPECT_TRUE(run->log().contains("the token differs"));
  std::map<std::string, const eng::Image*> after;
  for (const auto& [name, item] : WebConfig::Instance().PromoteDic) after[name] = item.ImageData.get();
  EXPECT_EQ(after, before);
}

// Games are kept by name, so the second Twin takes the place of the first and two entries remain
// of three. Its link ends in Pyramid.png, which shows that the address comes from the picture's
// file name and not from the game's name.
TEST_F(WebExchangeTest, TwoGamesWithOneNameLeaveTheLaterOne) {
  StartService(R"({"Games":[
    {"GameName":"Twin","Picture":"Hearts.png","Description":"first"},
    {"GameName":"Golf","Picture":"Golf.png","Description":"golf"},
    {"GameName":"Twin","Picture":"Pyramid.png","Description":"second"}]})");
  ASSERT_TRUE(RunStartUp(Settings()));
  const auto& promoted = WebConfig::Instance().PromoteDic;
  ASSERT_EQ(PromotedNames(), (std::vector<std::string>{"Golf", "Twin"}));
  EXPECT_EQ(promoted.at("Twin").Description, "second");
  EXPECT_EQ(promoted.at("Twin").LinkImage, server->baseAddress() + "promote/Pyramid.png");
  EXPECT_NE(promoted.at("Twin").ImageData, nullptr);
}

TEST_F(WebExchangeTest, TheSecondRunTakesThePicturesFromTheCache) {
  StartService();
  ASSERT_TRUE(RunStartUp(Settings()));
  ASSERT_EQ(CachedFiles(), PngFiles(DefaultNames()));
  // The server lives through both runs and keeps its count, so the second run is measured against
  // this number.
  const int downloads = server->pictureCount();
  std::map<std::string, std::vector<std::uint8_t>> firstRun;
  // The pixels are copied because the next RunStartUp tears down the run they belong to.
  for (const auto& [name, item] : WebConfig::Instance().PromoteDic) firstRun[name] = item.ImageData->pixels;

  ASSERT_TRUE(RunStartUp(Settings()));
  // The list itself is fetched again; only the pictures come from the cache. They raise no ready
  // event, as that belongs to a finished download.
  EXPECT_EQ(events.promoteListDone, 1);
  EXPECT_EQ(server->pictureCount(), downloads);
  EXPECT_TRUE(events.ready.empty());
  ASSERT_EQ(PromotedNames(), DefaultNames());
  for (const auto& [name, item] : WebConfig::Instance().PromoteDic) {
    ASSERT_NE(item.ImageData, nullptr) << name;
    EXPECT_EQ(item.ImageData->pixels, firstRun[name]) << name;
  }
}

// Only Good is promoted and cached. Seen from the cache folder, ../x would be x.png in the folder
// above, and sub/y would need a folder of its own, so the test looks for both. One picture request
// in all shows that the dropped games were not even downloaded.
TEST_F(WebExchangeTest, AGameNameThatIsNoPlainFileNameNeverReachesTheFileSystem) {
  StartService(R"({"Games":[
    {"GameName":"../x","Picture":"Hearts.png"},
    {"GameName":"sub/y","Picture":"Golf.png"},
    {"GameName":"/tmp/z","Picture":"Golf.png"},
    {"GameName":"Good","Picture":"FreeCell.png"}]})");
  ASSERT_TRUE(RunStartUp(Settings()));
  EXPECT_EQ(PromotedNames(), std::vector<std::string>{"Good"});
  EXPECT_EQ(CachedFiles(), std::vector<std::string>{"Good.png"});
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/x.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/promote-res/sub"));
  EXPECT_TRUE(run->log().contains("\"../x\""));
  EXPECT_EQ(server->pictureCount(), 1);
}

TEST_F(WebExchangeTest, ARequestTheServiceCannotVerifyIsRejected) {
  StartService();
  auto settings = Settings();
  // The service was started for another partner, so it answers AppInfo with status 403. The client
  // then has no token and does not ask for the promote list.
  settings.partner = "COM.SOMEONE.ELSE";
  ASSERT_TRUE(RunStartUp(settings));
  EXPECT_EQ(events.appInfoFail, 1);
  EXPECT_EQ(events.appInfoDone, 0);  // a rejection does not end the exchange
  EXPECT_TRUE(RulesInitialised());
  EXPECT_EQ(server->promoteListCount(), 0);
  EXPECT_EQ(client->Token(), "");
  EXPECT_TRUE(run->log().contains("HTTP status 403"));
}

TEST_F(WebExchangeTest, NamesAndDeviceValuesWithQuerySyntaxArriveIntact) {
  StartService();
  auto settings = Settings();
  // These values hold characters with a meaning in an address: & separates parameters, = ends a
  // name, # cuts off the rest and + can stand for a space. Each must be percent-encoded, or the
  // service would read other values than those that were signed.
  settings.gameName = "Cardolia Solitaire & Co";
  settings.devName = "Dev=1#2";
  auto platform = cardolia_test::WebRun::TestPlatform();
  platform.deviceId = "id&Token=forged /1";
  platform.packageId = "com.cardolia+games";
  ASSERT_TRUE(RunStartUp(settings, platform));
  EXPECT_EQ(events.appInfoFail, 0);
  EXPECT_EQ(events.promoteListDone, 1);  // the service verified the signature over the decoded values
  EXPECT_EQ(PromotedNames(), DefaultNames());
  ASSERT_FALSE(http->urls().empty());
  // The device id contains &Token= itself. Sent as it stands, it would add a second match, and the
  // first and last positions would differ.
  const std::string& first = http->urls().front();
  EXPECT_EQ(first.find("&Token="), first.rfind("&Token="));
}

}  // namespace
}  // namespace VOK::CORE
