/*
 * Checks the links, signatures and device details that WebService and WebConfig derive from
 * settings and platform data, using a fake client. Settings are installed and WebConfig reloaded
 * before a service is created, because the links are built from the configured values.
 */
#include <gtest/gtest.h>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/ports/FakeHttpClient.h"
#include "tests/web/WebRun.h"
#include "web/WebConfig.h"
#include "web/WebService.h"
#include "web/WebServiceName.h"
#include "storage/AppSettings.h"
#include "web/WebUtils.h"

namespace VOK::CORE {
namespace {

using cardolia_test::WebRun;

class WebServiceLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WebRun::InstallSettings({"http://127.0.0.1:9/dmob/", "COM.CARDOLIA.TEST", "G", "D"});
    WebConfig::Instance().Reload();
  }
  void TearDown() override { AppSettings::Install(AppSettings()); }


  eng::ScopedLogCapture log;
  eng::FakeHttpClient http;
};

TEST_F(WebServiceLinkTest, TheFirstAppInfoAddressCarriesEveryParameterAndAnEmptyToken) {
  // The fixed clock makes the link predictable: 12.5 appears as Time=12.500, with three decimals.
  WebPorts ports{&http, WebRun::TestPlatform(), [] { return 12.5; }, {}};
  WebService service(ports);
  service.Initialize();
  // The signed text is the arguments in order, then platform 0, version 1 and the device id, with
  // no separators: "GD01device-0001".
  const std::string sign = WebUtils::MD5String(std::string("G") + "D" + "0" + "1" + "device-0001");
  EXPECT_EQ(service.createSign({"G", "D"}), sign);
  // Token is present but empty because no AppInfo answer has been received yet.
  EXPECT_EQ(service.createRequestLink(WebServiceName::GetAppInfo, {"G", "D"}),
            "http://127.0.0.1:9/dmob/AppInfo?GameName=G&DevName=D&Partner=COM.CARDOLIA.TEST&Platform=0"
            "&VersionCode=1&VersionName=1&IdentifyID=com.cardolia.games&DevideID=device-0001&Token=&Lang=vi&Sign=" +
                sign + "&Time=12.500");
  EXPECT_EQ(service.createAPIName(WebServiceName::GetPromoteList, {"G", "D"}), "PromoteList?GameName=G&DevName=D");
}

TEST_F(WebServiceLinkTest, ValuesAreEncodedButSignedAsTheyAre) {
  eng::PlatformInfo platform = WebRun::TestPlatform();
  // Unencoded, this id would add a second Token parameter, and its # would cut off the rest of the
  // link as a fragment.
  platform.deviceId = "id&Token=forged #1";
  platform.packageId = "com.cardolia/../x";
  WebPorts ports{&http, platform, [] { return 1.0; }, {}};
  WebService service(ports);
  service.Initialize();
  const std::string link = service.createRequestLink(WebServiceName::GetAppInfo, {"Game & Co", "Dev=1"});
  EXPECT_NE(link.find("GameName=Game%20%26%20Co&DevName=Dev%3D1&"), std::string::npos) << link;
  EXPECT_NE(link.find("&IdentifyID=com.cardolia%2F..%2Fx&DevideID=id%26Token%3Dforged%20%231&Token=&"),
            std::string::npos)
      << link;
  EXPECT_EQ(link.find('#'), std::string::npos);
  EXPECT_EQ(link.find(' '), std::string::npos);
  // The signature covers the raw values, not their encoded form: "Game & Co", "Dev=1", "0", "1"
  // and the id run together, which is why "Dev=101id" appears.
  EXPECT_EQ(service.createSign({"Game & Co", "Dev=1"}),
            WebUtils::MD5String("Game & CoDev=101id&Token=forged #1"));
}

TEST_F(WebServiceLinkTest, PhoneInfosComeFromThePlatform) {
  WebPorts ports{&http, WebRun::TestPlatform(), {}, {}};
  WebService service(ports);
  int initialized = 0;
  // Added before Initialize, since the event is expected during that call.
  service.onInitializedDone.add([&] { ++initialized; });
  service.Initialize();
  const auto& config = WebConfig::Instance();
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(config.BuildID(), "com.cardolia.games");
  EXPECT_EQ(config.DevideID(), "device-0001");
  EXPECT_EQ(config.DeviceModel(), "Test Phone");
  // Package, version, operating system and device id joined by bars; the model is not part of it.
  EXPECT_EQ(config.DeviceInfo(), "com.cardolia.games|1.0.3|TestOS 1|device-0001");
  EXPECT_EQ(config.Lang(), "vi");
  EXPECT_EQ(config.VersionGame(), 1);
  EXPECT_EQ(config.VersionCode(), 1);
  EXPECT_EQ(config.Platform(), 0);
}

TEST_F(WebServiceLinkTest, AnUnusableServiceAddressTurnsTheServiceOff) {
  // In order: empty, a wrong scheme, no closing slash, a space in the host, and a file address.
  // The closing slash matters because the API name is appended directly to the address.
  const std::string addresses[] = {"", "ftp://h/dmob/", "http://h/dmob", "http://h /dmob/", "file:///dmob/"};
  for (const auto& address : addresses) {
    WebRun::InstallSettings({address});
    WebConfig::Instance().Reload();
    EXPECT_EQ(WebConfig::Instance().WsAPI(), "") << address;
    EXPECT_TRUE(log.contains("the web service is off")) << address;
  }
  // A usable address after the bad ones shows that Reload turns the service on again. The partner
  // is given too, while the remaining settings keep their defaults.
  WebRun::InstallSettings({"https://svc.example/dmob/", "P.Q"});
  WebConfig::Instance().Reload();
  EXPECT_EQ(WebConfig::Instance().WsAPI(), "https://svc.example/dmob/");
  EXPECT_EQ(WebConfig::Instance().Partner(), "P.Q");
}

}  // namespace
}  // namespace VOK::CORE
