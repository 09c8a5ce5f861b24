/*
 * Checks the web service address from its syntax rules to its use. The first tests feed accepted
 * and refused addresses to the checker, then pass some through the command line parser, which
 * reports a refusal in its error text. The settings tests skip the parser, put an address straight
 * into the options and install the platform, to see whether it overrides the address from the
 * settings file.
 */
#include "app/launch/WebServiceAddress.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/launch/AppOptions.h"
#include "app/launch/Startup.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/services/PlatformServices.h"
#include "storage/AppSettings.h"
#include "tests/startup/StartupFixture.h"
#include "web/WebConfig.h"

namespace VOK::test {
namespace {

// Covers a host with and without a port, a bracketed IPv6 loopback, and path segments with
// underscore, hyphen, dot and tilde.
TEST(WebServiceAddressTest, TakesPlainHttpAddressesEndingInASlash) {
  for (const char* address : {"http://127.0.0.1:8787/dmob/", "https://ws.example.com/dmob/", "http://localhost/",
                              "http://[::1]:9000/a/b_c/d-e.f~g/"}) {
    // Printed on failure, so a wrongly refused address shows the checker's own reason.
    std::string problem;
    EXPECT_TRUE(app::WebServiceAddress::check(address, problem)) << address << ": " << problem;
  }
}

TEST(WebServiceAddressTest, RefusesEverythingElseWithAReason) {
  // Well formed apart from its length: the 17 characters before the filler and the slash after it
  // put it 18 over kMaxLength, so no other rule can be what refuses it.
  const std::string tooLong = "http://127.0.0.1/" + std::string(app::WebServiceAddress::kMaxLength, 'a') + "/";
  // The entries aim at one rule at a time. Those with a query or fragment still end in a slash, so
  // the missing-slash rule cannot be what refuses them. Port 0 and port 99999 lie on either side
  // of the valid range up to 65535, and %2e%2e is an encoded form of the two dots refused a few
  // entries earlier.
  for (const std::string& address :
       {std::string("ftp://127.0.0.1/dmob/"), std::string("file:///etc/dmob/"), std::string("127.0.0.1:8787/dmob/"),
        std::string("http://127.0.0.1:8787/dmob"), std::string("http://127.0.0.1:8787"), std::string("http:///dmob/"),
        std::string("http://user@127.0.0.1/dmob/"), std::string("http://127.0.0.1:0/dmob/"),
        std::string("http://127.0.0.1:99999/dmob/"), std::string("http://127.0.0.1:80x/dmob/"),
        std::string("http://-bad.host/dmob/"), std::string("http://a..b/dmob/"), std::string("http://host./dmob/"),
        std::string("http://127.0.0.1/dmob/?a=1/"), std::string("http://127.0.0.1/dmob/#x/"),
        std::string("http://127.0.0.1/../dmob/"), std::string("http://127.0.0.1/a//b/"),
        std::string("http://127.0.0.1/d mob/"), std::string("http://127.0.0.1/d\nmob/"),
        std::string("http://127.0.0.1/%2e%2e/"), std::string("http://[::2]/dmob/"), tooLong}) {
    std::string problem;
    EXPECT_FALSE(app::WebServiceAddress::check(address, problem)) << address;
    // A refusal without a reason also fails, since the command line shows that text to the user.
    EXPECT_FALSE(problem.empty()) << address;
  }
}

TEST(WebServiceAddressTest, TheCommandLineTakesOnlyACheckedAddress) {
  const auto good = app::AppOptions::parse({"--web-service", "http://127.0.0.1:4000/dmob/"}, "cardolia");
  EXPECT_TRUE(good.error.empty()) << good.error;
  EXPECT_EQ(good.webService, "http://127.0.0.1:4000/dmob/");
  EXPECT_TRUE(app::AppOptions::parse({}, "cardolia").webService.empty());

  // The same address as above without its final slash.
  const auto bad = app::AppOptions::parse({"--web-service", "http://127.0.0.1:4000/dmob"}, "cardolia");
  // rfind with position 0 can match only at the start, so this asks whether the error begins with
  // the option's name.
  EXPECT_EQ(bad.error.rfind("--web-service ", 0), 0u) << bad.error;
  // The option given last, with no value after it, is an error too.
  EXPECT_FALSE(app::AppOptions::parse({"--web-service"}, "cardolia").error.empty());
}

class WebServiceSettingsTest : public StartupFixture {
 protected:
  // installPlatform leaves process-wide services and a preference store behind; they are removed
  // before the base class clears up the folder they belong to.
  void TearDown() override {
    eng::PlatformServices::setLeaderboard(nullptr);
    eng::PlatformServices::setNotifications(nullptr);
    eng::Platform::useMemoryPrefs();
    StartupFixture::TearDown();
  }

  // The tests differ only in the data folder. The address is set directly, so AppOptions::parse
  // has no part in what follows.
  app::AppOptions Options(const std::string& dataFolder) {
    app::AppOptions options;
    options.dataFolder = dataFolder;
    options.writableFolder = writableFolder();
    options.webService = "http://127.0.0.1:4321/dmob/";
    return options;
  }
};

TEST_F(WebServiceSettingsTest, TheAddressReplacesTheSettingsOneAndKeepsTheRest) {
  const std::string shipped = std::string(CARDOLIA_SOURCE_DIR) + "/data";
  // Read separately from the same file, to give the values that must survive the override.
  const auto file = CORE::AppSettings::Load(shipped + "/settings.json");
  ASSERT_TRUE(app::Startup::installPlatform(Options(shipped)));
  const CORE::AppSettings& settings = CORE::AppSettings::Current();
  EXPECT_EQ(settings.GetText("KEY_WS_API"), "http://127.0.0.1:4321/dmob/");
  EXPECT_EQ(settings.GetText("KEY_WS_PARTNER"), file.GetText("KEY_WS_PARTNER"));
  EXPECT_EQ(settings.KeyData(), file.KeyData());
  EXPECT_TRUE(settings.IsComplete());
  // WebConfig is a single instance and may hold an address from earlier settings, so it has to
  // reload before it is asked.
  CORE::WebConfig::Instance().Reload();
  EXPECT_EQ(CORE::WebConfig::Instance().WsAPI(), "http://127.0.0.1:4321/dmob/");
}

// A data folder without settings does not stop the installation: it still succeeds, and the unused
// address shows up only in the log.
TEST_F(WebServiceSettingsTest, WithoutASettingsFileTheAddressIsLoggedAndLeftAlone) {
  eng::ScopedLogCapture logs;
  ASSERT_TRUE(app::Startup::installPlatform(Options(dataFolder())));
  EXPECT_TRUE(logs.contains("the web service address http://127.0.0.1:4321/dmob/ is not used")) << logs.lines().size();
}

}  // namespace
}  // namespace VOK::test
