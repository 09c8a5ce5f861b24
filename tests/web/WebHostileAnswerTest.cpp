/*
 * Puts WebService through broken, late, oversized and missing answers over real loopback
 * connections, and checks what the caller, WebConfig and the picture cache are left with. A local
 * server answers from a table that each test fills by path, and the fixture installs settings
 * pointing at that server before it builds a service. Ask sends one request and pumps the client
 * until the callback has run and nothing is in flight, so the checks see a finished exchange. The
 * table and the hit counts are shared with the server's handler and are touched only under one
 * mutex.
 */
#include <httplib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/platform/ScopedLogCapture.h"
#include "storage/AppSettings.h"
#include "storage/PngCodec.h"
#include "tests/storage/TestFolder.h"
#include "tests/web/LoopbackServer.h"
#include "tests/web/Pump.h"
#include "tests/web/RecordingHttpClient.h"
#include "tests/web/SilentListener.h"
#include "tests/web/WebRun.h"
#include "web/PromoteCache.h"
#include "web/WebConfig.h"
#include "web/WebService.h"

namespace VOK::CORE {
namespace {

using cardolia_test::PumpUntil;
using cardolia_test::WebRun;

struct Canned {
  int status = 200;
  std::string body;
};

std::string Bytes(const eng::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string Png(int side) {
  eng::Image image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 120)};
  return Bytes(*PngCodec::Encode(image));
}

// A PNG of one pixel whose header claims 5000 x 5000.
std::string DeclaredHugePng() {
  std::string png = Png(1);
  // Width and height are big-endian words at bytes 16 and 20, behind the 8-byte signature and the
  // chunk's length and type. 0x1388 is 5000; the cast is needed because 0x88 does not fit a signed
  // char.
  const char side[4] = {0, 0, 0x13, static_cast<char>(0x88)};
  png.replace(16, 4, side, 4);
  png.replace(20, 4, side, 4);
  return png;
}

// A service that answers every path with what the test put under it.
class HostileService {
 public:
  HostileService()
      : server_([this](httplib::Server& s) {
          // The pattern takes in every GET path, so paths without an entry also reach Answer and
          // are counted.
          s.Get(R"(/(.*))", [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); });
        }) {}

  void Set(const std::string& path, Canned canned) {
    std::lock_guard guard(mutex_);
    answers_[path] = std::move(canned);
  }
  int Hits(const std::string& path) const {
    std::lock_guard guard(mutex_);
    const auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }
  std::string Base() const { return server_.base(); }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard guard(mutex_);
    ++hits_[request.path];
    // A path starting with /slow, such as /slow/AppInfo, bypasses the table. It gets one byte
    // every 100 ms, at most 40 of them, which takes about four seconds and outlasts the 0.5 and
    // 1.0 second timeouts used against it. A failed write ends the loop early.
    if (request.path.rfind("/slow", 0) == 0) {
      response.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
        for (int i = 0; i < 40 && sink.write("{", 1); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return false;
      });
      return;
    }
    const auto it = answers_.find(request.path);
    response.status = it == answers_.end() ? 404 : it->second.status;
    if (it != answers_.end()) response.set_content(it->second.body, "application/octet-stream");
  }

  mutable std::mutex mutex_;
  std::map<std::string, Canned> answers_;
  std::map<std::string, int> hits_;
  // Declared last, so it is built after the mutex and maps its handler uses and destroyed before
  // them.
  cardolia_test::LoopbackServer server_;
};

class WebHostileAnswerTest : public ::testing::Test {
 protected:
  WebHostileAnswerTest() : http(eng::CurlHttpClient::Options{1024 * 1024}) {}

  void SetUp() override { PointAt(hostile.Base() + "/dmob/"); }
  void TearDown() override { AppSettings::Install(AppSettings()); }

  // Settings must be installed before Reload reads them, and the service is built after both.
  // Listeners are added before Initialize, so they hear whatever it raises. The counters are not
  // reset, so they run on across calls in one test.
  void PointAt(const std::string& address, double timeoutSeconds = 3.0) {
    cardolia_test::WebRunSettings settings;
    settings.address = address;
    WebRun::InstallSettings(settings);
    WebConfig::Instance().Reload();
    service = std::make_unique<WebService>(WebRun::Ports(http, timeoutSeconds));
    service->onAppInfoFail.add([this] { ++appInfoFails; });
    service->onResourcePromoteReady.add([this](std::string) { ++ready; });
    service->Initialize();
  }

  // The callback's arguments. In these tests code -1 means the network failed and -2 means an
  // answer arrived but was refused.
  struct Result {
    std::string result;
    bool success;
    int code;
  };
  std::optional<Result> Ask(bool appInfo) {
    std::optional<Result> answer;
    auto callback = [&](const std::string& r, bool s, int c) { answer = Result{r, s, c}; };
    if (appInfo) service->GetAppInfo(callback, "G", "D");
    else service->GetPromoteList(callback, "G", "D");
    // Waiting for zero requests in flight as well lets any follow-up request finish, so a later
    // check that something was not requested means something.
    EXPECT_TRUE(PumpUntil(http, [&] { return answer.has_value() && service->RequestsInFlight() == 0; }));
    return answer;
  }

  eng::ScopedLogCapture log;
  cardolia_test::TestFolder folder;
  HostileService hostile;
  cardolia_test::RecordingHttpClient http;
  // Follows the client in declaration order because its ports hold a pointer to it: the service is
  // destroyed first.
  std::unique_ptr<WebService> service;
  int appInfoFails = 0;
  int ready = 0;
};

TEST_F(WebHostileAnswerTest, MalformedAppInfoAnswersAreRejected) {
  // About 300 KiB stays under the client's 1 MiB limit, so the body arrives whole and it is the
  // service that has to refuse it.
  const std::string huge = R"({"Result":1,"Code":1,"Data":{},"Token":")" + std::string(300 * 1024, 't') + "\"}";
  // Most bodies break one thing: a wrong type, a missing Data, an unexpected Code or Result, a
  // number beyond 32 bits. The 500 case carries a well-formed body, so only its status can cause
  // the refusal.
  const Canned cases[] = {
      {200, "not json"},
      {200, "[]"},
      {200, ""},
      {200, R"({"Result":"1","Code":1,"Data":{}})"},
      {200, R"({"Result":1,"Code":1})"},
      {200, R"({"Result":1,"Code":2,"Data":{}})"},
      {200, R"({"Result":0,"Code":1,"Data":{}})"},
      {200, R"({"Result":1,"Code":1,"Token":7,"Data":{}})"},
      {200, R"({"Result":1,"Code":1,"Data":[]})"},
      {200, R"({"Result":99999999999,"Code":1,"Data":{}})"},
      {200, huge},
      {500, R"({"Result":1,"Code":1,"Token":"t","Data":{}})"},
      {302, ""},
  };
  int expectedFails = 0;
  for (const auto& canned : cases) {
    hostile.Set("/dmob/AppInfo", canned);
    const auto answer = Ask(true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, -2) << canned.body.substr(0, 60);
    EXPECT_FALSE(answer->success);
    // The caller still gets the raw body of a refused answer.
    EXPECT_EQ(answer->result, canned.body);
    // One service handles all the cases, so the event has to fire exactly once for each.
    EXPECT_EQ(appInfoFails, ++expectedFails);
    EXPECT_EQ(service->Token(), "");
  }
  EXPECT_EQ(hostile.Hits("/dmob/PromoteList"), 0);
  EXPECT_TRUE(log.contains("AppInfo answer refused"));
}

TEST_F(WebHostileAnswerTest, SilentSlowOrOversizedAnswersAreNetworkFailures) {
  cardolia_test::SilentListener silent;
  hostile.Set("/dmob/AppInfo", {200, std::string(2 * 1024 * 1024, ' ')});  // over the client's body limit
  // The slow address becomes /slow/AppInfo, which the server trickles out; the last one returns
  // the 2 MiB body set above, twice what the client accepts.
  const std::string addresses[] = {silent.base() + "/dmob/", hostile.Base() + "/slow/", hostile.Base() + "/dmob/"};
  for (const auto& address : addresses) {
    PointAt(address, 0.5);
    const auto answer = Ask(true);
    ASSERT_TRUE(answer) << address;
    EXPECT_EQ(answer->code, -1) << address;
    EXPECT_EQ(answer->result, "") << address;
    // A network failure reaches the callback only; the failure event belongs to refused answers.
    EXPECT_EQ(appInfoFails, 0) << address;
  }
}

TEST_F(WebHostileAnswerTest, MalformedPromoteListsAreRejectedAndKeepTheGamesKnown) {
  // A reference to the live dictionary, so the checks below see whatever the service does to it.
  auto& promoted = WebConfig::Instance().PromoteDic;
  promoted["Known"] = JSONPromoteItem{"Known", "", "", "kept", std::make_shared<const eng::Image>()};
  // The cases with a "New" game have a readable list and fail on Token or Code alone. If the list
  // were merged before those checks, the size would become 2.
  const Canned cases[] = {
      {200, R"({"Result":1,"Code":1,"Data":{"Items":{}}})"},
      {200, R"({"Result":1,"Code":1,"Data":{"Items":[7]}})"},
      {200, R"({"Result":1,"Code":1,"Data":{"Items":[{"GameName":["x"]}]}})"},
      {200, R"({"Result":1,"Code":1,"Token":"someone-else","Data":{"Items":[{"GameName":"New"}]}})"},
      {200, R"({"Result":1,"Code":3,"Data":{"Items":[{"GameName":"New"}]}})"},
      {200, R"({"Result":1,"Code":1})"},
      {200, "{\"Data\":"},
  };
  for (const auto& canned : cases) {
    hostile.Set("/dmob/PromoteList", canned);
    const auto answer = Ask(false);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, -2) << canned.body;
    ASSERT_EQ(promoted.size(), 1u) << canned.body;
    EXPECT_EQ(promoted.at("Known").Description, "kept");
  }
}

TEST_F(WebHostileAnswerTest, BadPicturesLeaveTheGameWithoutPictureAndNothingCached) {
  cardolia_test::SilentListener silent;
  hostile.Set("/p/good.png", {200, Png(8)});
  hostile.Set("/p/text.png", {200, "<html>not a picture</html>"});
  hostile.Set("/p/huge.png", {200, DeclaredHugePng()});
  // 900 KiB passes the client's 1 MiB limit but exceeds the 512 KiB picture limit set below.
  hostile.Set("/p/heavy.png", {200, std::string(900 * 1024, 'p')});
  // A valid picture under status 500, so the status alone must reject it.
  hostile.Set("/p/error.png", {500, Png(8)});
  const std::map<std::string, std::string> links = {
      {"Good", hostile.Base() + "/p/good.png"},    {"Text", hostile.Base() + "/p/text.png"},
      {"Huge", hostile.Base() + "/p/huge.png"},    {"Heavy", hostile.Base() + "/p/heavy.png"},
      {"Error", hostile.Base() + "/p/error.png"},  {"Missing", hostile.Base() + "/p/none.png"},
      {"Silent", silent.base() + "/p.png"},        {"Slow", hostile.Base() + "/slow"},
      {"Local", "file:///etc/hostname"},           {"Empty", ""},
  };
  auto ports = WebRun::Ports(http, 1.0);
  ports.limits.maxPictureBytes = 512 * 1024;
  // Replaces the service from SetUp, since the lowered limit has to be in the ports a service is
  // built with.
  service = std::make_unique<WebService>(ports);
  service->onResourcePromoteReady.add([this](std::string tag) { ++ready; });
  auto& promoted = WebConfig::Instance().PromoteDic;
  for (const auto& [name, link] : links) promoted[name] = JSONPromoteItem{name, link, "", "", nullptr};

  // Called directly, as if a list request had just succeeded, to start the downloads for the
  // entries placed in the dictionary.
  service->onPromoteList("", true, 1);
  ASSERT_TRUE(PumpUntil(http, [&] { return service->RequestsInFlight() == 0; }));
  for (const auto& [name, item] : promoted) {
    // Both checks are equalities, so "Good" must have a picture and a cache file, and every other
    // name must have neither.
    EXPECT_EQ(item.ImageData != nullptr, name == "Good") << name;
    EXPECT_EQ(std::filesystem::exists(PromoteCache::PathOf(name)), name == "Good") << name;
  }
  // Ten entries, nine of them failing, still give a single ready event.
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(hostile.Hits("/p/good.png"), 1);
  EXPECT_TRUE(log.contains("the picture of \"Huge\" is not available"));
}

TEST_F(WebHostileAnswerTest, APictureForAGameNoLongerListedIsIgnored) {
  service->onDownloadImageDone(std::make_shared<const eng::Image>(eng::Image{1, 1, {1, 2, 3, 4}}), true, "Gone");
  // A late picture must not create an entry for a game that is not in the dictionary.
  EXPECT_TRUE(WebConfig::Instance().PromoteDic.empty());
  EXPECT_FALSE(std::filesystem::exists(PromoteCache::PathOf("Gone")));
  EXPECT_EQ(ready, 0);
}

}  // namespace
}  // namespace VOK::CORE
