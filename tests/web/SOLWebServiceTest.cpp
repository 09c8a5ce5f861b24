/*
 * Tests the life of the web client as a component in the scene: made on first use or taken over if
 * already placed, started once per run, and gone with its object. The headless driver brings a
 * fake HTTP client, so the tests look at the addresses asked for and nothing is sent. Replacing
 * the driver starts a new run. After destroying an object the tests step one frame before they
 * check the result.
 */
#include "web/SOLWebService.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "solitaire/SOLLogic.h"
#include "spider/SPIController.h"
#include "tests/web/WebRun.h"
#include "web/GameWebServices.h"
#include "web/WebConfig.h"

namespace VOK::CORE {
namespace {

using cardolia_test::WebRun;

int AppInfoRequests(const eng::FakeHttpClient& http) {
  int count = 0;
  for (const auto& url : http.requestedUrls()) count += url.find("/dmob/AppInfo?") != std::string::npos ? 1 : 0;
  return count;
}

class SOLWebServiceTest : public ::testing::Test {
 protected:
  // Declared before the driver, so the settings exist when the engine is built and are destroyed
  // after it.
  WebRun settings{{"http://127.0.0.1:9/dmob/", "P.Q", "Game", "Dev"}};
  std::unique_ptr<eng::HeadlessDriver> driver = std::make_unique<eng::HeadlessDriver>();
};

TEST_F(SOLWebServiceTest, TheFirstReadMakesAndInitialisesTheOneClientOfTheRun) {
  // Existing only looks for a client, while Instance makes one if there is none.
  EXPECT_EQ(SOLWebService::Existing(), nullptr);
  SOLWebService* client = SOLWebService::Instance();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(SOLWebService::Instance(), client);
  EXPECT_EQ(SOLWebService::Existing(), client);
  eng::SceneObject* object = driver->engine().find("SOLWebService");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->getComponent<SOLWebService>(), client);
  EXPECT_TRUE(object->persistent());
  EXPECT_EQ(WebConfig::Instance().DevideID(), "headless-device");
  // Making the client has already sent the first request. Only the start of its address is
  // compared, up to the partner; the parameters after it are left open.
  ASSERT_EQ(driver->http().requestedUrls().size(), 1u);
  EXPECT_EQ(driver->http().requestedUrls()[0].rfind(
                "http://127.0.0.1:9/dmob/AppInfo?GameName=Game&DevName=Dev&Partner=P.Q&", 0),
            0u);
  EXPECT_FALSE(settings.log().contains("[Singleton]"));
}

// Adding the component sends nothing by itself. The first call of Instance finds it, gives its
// object the expected name and starts the exchange, instead of making a second client.
TEST_F(SOLWebServiceTest, AClientAlreadyInTheSceneIsTakenRenamedAndInitialised) {
  eng::SceneObject& placed = driver->engine().createObject("WebServices");
  auto& client = placed.addComponent<SOLWebService>();
  EXPECT_EQ(AppInfoRequests(driver->http()), 0);
  EXPECT_EQ(SOLWebService::Instance(), &client);
  EXPECT_EQ(placed.name(), "SOLWebService");
  EXPECT_EQ(AppInfoRequests(driver->http()), 1);
}

TEST_F(SOLWebServiceTest, BothControllersCanBeNamedInSceneDocuments) {
  auto& registry = driver->engine().controllers();
  registry.add<SOLWebService>(SOLWebService::kObjectName);
  registry.add<GameWebServices>("GameWebServices");
  eng::SceneObject& startUp = driver->engine().createObject("StartUp");
  // Attaching the start-up component is enough to bring the client into being and send its
  // request; the test never calls Instance.
  startUp.attachComponent(registry.make("GameWebServices", nlohmann::json::object()));
  ASSERT_NE(SOLWebService::Existing(), nullptr);
  EXPECT_EQ(AppInfoRequests(driver->http()), 1);
  EXPECT_NE(registry.make(SOLWebService::kObjectName, nlohmann::json::object()), nullptr);
}

TEST_F(SOLWebServiceTest, TheExchangeStartsOncePerRun) {
  SOLWebService* client = SOLWebService::Instance();
  client->Initialize();
  client->Initialize();
  EXPECT_EQ(AppInfoRequests(driver->http()), 1);

  // The new driver is built before the assignment destroys the old one, so the end of the old run
  // must leave the new one's state alone. Its fake HTTP client starts with an empty list, which is
  // why the count below is 1 again and not 2.
  driver = std::make_unique<eng::HeadlessDriver>();  // a new run
  EXPECT_EQ(SOLWebService::Existing(), nullptr);
  SOLWebService::Instance();
  EXPECT_EQ(AppInfoRequests(driver->http()), 1);
}

// Destroying the client's object sets the quitting flag, and while it is set Instance returns null
// instead of making a new client. Starting another engine clears the flag, so one run's end does
// not block the next.
TEST_F(SOLWebServiceTest, OnceItsObjectIsGoneThereIsNoClient) {
  SOLWebService::Instance()->object().destroy();
  driver->step(0.016f);
  EXPECT_TRUE(WebService::applicationIsQuitting);
  EXPECT_EQ(SOLWebService::Instance(), nullptr);
  EXPECT_EQ(SOLWebService::Existing(), nullptr);
  driver->engine().createObject("StartUp").addComponent<GameWebServices>();  // does nothing without a client
  driver = std::make_unique<eng::HeadlessDriver>();
  EXPECT_FALSE(WebService::applicationIsQuitting);
  EXPECT_NE(SOLWebService::Instance(), nullptr);
}

// The start-up component replaces the listeners it finds instead of joining them: the size is 1,
// not 2, and the earlier listener is never called.
TEST_F(SOLWebServiceTest, TheStartUpObjectIsTheOnlyListenerOfTheExchangeEnd) {
  SOLWebService* client = SOLWebService::Instance();
  int earlier = 0;
  client->onAppInfoDone.add([&] { ++earlier; });
  auto& startUp = driver->engine().createObject("StartUp").addComponent<GameWebServices>();
  EXPECT_EQ(client->onAppInfoDone.size(), 1u);
  // Failing the open request ends the exchange as a lost network would, and both games' rules must
  // be initialised even so.
  driver->http().failAll("offline");
  EXPECT_EQ(earlier, 0);
  EXPECT_TRUE(SOLITAIRE::SOLLogic::Instance().IsInitialized());
  EXPECT_TRUE(SPIDER::SPIController::Instance().IsInitialized());
  // The component takes its listener away when it is destroyed; otherwise a later event would call
  // into an object that is gone.
  startUp.object().destroy();
  driver->step(0.016f);
  EXPECT_EQ(client->onAppInfoDone.size(), 0u);
}

// The request is still open when the client's object goes. It has to be dropped with it, or a late
// answer would reach a destroyed client.
TEST_F(SOLWebServiceTest, ClientRequestsEndWithTheRun) {
  SOLWebService::Instance();
  ASSERT_EQ(driver->http().pendingUrls().size(), 1u);
  SOLWebService::Instance()->object().destroy();
  driver->step(0.016f);
  EXPECT_TRUE(driver->http().pendingUrls().empty());
}

}  // namespace
}  // namespace VOK::CORE
