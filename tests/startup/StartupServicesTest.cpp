/*
 * Starts the app with its local notification and leaderboard services and checks that play reaches
 * them: arriving at the menu queues a reminder, and a new Klondike record appears as a leaderboard
 * entry. The services, the current leaderboard and the preferences are process-wide, so the
 * fixture installs them through the app's own startup and takes them away afterwards. A separate
 * plain test covers which user names are accepted for the local player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/launch/AppOptions.h"
#include "app/launch/LocalServices.h"
#include "app/launch/Startup.h"
#include "engine/platform/Platform.h"
#include "engine/services/PlatformServices.h"
#include "services/GameServiceController.h"
#include "shell/FlashPage.h"
#include "shell/GameConfig.h"
#include "shell/LeaderBoardService.h"
#include "solitaire_play/SOLDataManager.h"
#include "tests/startup/StartupFixture.h"

namespace VOK::test {
namespace {

using SOLITAIRE::SOLDataManager;
using SOLITAIRE::SOLRules;

// The app's own start over the packages of the build tree, with the local services in a
// writable folder of the test's own.
class StartupServicesTest : public StartupFixture {
 protected:
  // driver_ is a member and so exists before this runs; the platform is installed ahead of
  // startEngine, which reads its content through it. A failed ASSERT here makes GoogleTest skip
  // the test body.
  void SetUp() override {
    StartupFixture::SetUp();
    app::AppOptions options;
    options.dataFolder = std::string(CARDOLIA_BINARY_DIR) + "/app/data";
    options.writableFolder = writableFolder();
    ASSERT_TRUE(app::Startup::installPlatform(options));
    ASSERT_TRUE(app::Startup::startEngine(driver_.engine()));
  }

  // Undoes the process-wide installs before the base class clears up, so nothing is still
  // registered that works in this test's writable folder.
  void TearDown() override {
    LeaderBoardService::SetCurrent(nullptr);
    eng::PlatformServices::setLeaderboard(nullptr);
    eng::PlatformServices::setNotifications(nullptr);
    eng::Platform::useMemoryPrefs();
    StartupFixture::TearDown();
  }

  eng::HeadlessDriver driver_{720, 1280};
};

TEST_F(StartupServicesTest, ReachingTheMenuSchedulesTheDailyReminder) {
  EXPECT_TRUE(eng::PlatformServices::notifications().pending().empty());
  driver_.step(1.0f / 60.0f);
  driver_.advance(3.0);
  ASSERT_EQ(driver_.engine().sceneName(), FlashPage::SceneMenu);
  // One more frame after the menu appears, so that work done in its first update is included.
  driver_.step(1.0f / 60.0f);
  const auto pending = eng::PlatformServices::notifications().pending();
  // Exactly one: arriving at the menu must not queue the reminder twice.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending.front().title, GameConfig::KEY_NOTIFICATION::KEY_SOL_STR_NAME);
  // Any of the configured texts is acceptable, so the test looks the text up in the list instead
  // of expecting a fixed one.
  const auto& texts = GameConfig::KEY_NOTIFICATION::KEY_SOL_STR_NOTIFICATION;
  EXPECT_NE(std::find(texts.begin(), texts.end(), pending.front().text), texts.end()) << pending.front().text;
}

TEST_F(StartupServicesTest, ANewKlondikeHighScoreReachesTheLeaderboard) {
  ASSERT_NE(LeaderBoardService::Current(), nullptr);
  LeaderBoardService::Current()->SignIn(nullptr);
  ASSERT_TRUE(eng::PlatformServices::leaderboard().isSignedIn());
  driver_.step(1.0f / 60.0f);
  driver_.advance(3.0);
  driver_.advance(1.5);  // the menu's slide-in
  eng::SceneObject* play = driver_.engine().find("Canvas/Games/Portrait/Klondike/Play");
  ASSERT_NE(play, nullptr);
  driver_.tap(*play);
  driver_.advance(0.1);
  ASSERT_EQ(driver_.engine().sceneName(), FlashPage::ScenePlay);

  SOLDataManager& data = SOLDataManager::Instance();
  const SOLRules rules = data.RulesPlaying();
  const int before = data.GetScore();
  // Starts from the larger of the two stored records, so the result beats both: with 100 and 400
  // it is 650.
  const int best = std::max(data.GetHighScore(SOLRules::OneCard), data.GetHighScore(SOLRules::ThreeCard)) + 250;
  data.SetRulesPlaying(SOLRules::OneCard);
  // Raises the running score to exactly best, records it, then takes the same amount off again.
  // With before at 10 and best at 250, 240 is added and later subtracted.
  data.AddScore(best - before);
  data.SetHighScore();
  data.SubScore(best - before);
  // The data manager is a single instance, so the rules in play are put back as they were found.
  data.SetRulesPlaying(rules);

  const auto entries =
      eng::PlatformServices::leaderboard().topEntries(GameServiceController::LeaderBoardId(Game::SOLITAIRE), 1);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().score, best);
  EXPECT_TRUE(entries.front().localPlayer);
  // getenv gives null where USER is not set; playerName accepts that and answers with the default
  // name, so the check does not depend on the machine.
  EXPECT_EQ(entries.front().playerName, app::LocalServices::playerName(std::getenv("USER")));
}

// A name is taken whole or replaced whole by the default: nothing is trimmed or cleaned up. A
// length of exactly kMaxPlayerName still passes, and one character more does not.
TEST(LocalServicesTest, ThePlayerIsNamedByAPlainUserNameOnly) {
  EXPECT_EQ(app::LocalServices::playerName("ann"), "ann");
  EXPECT_EQ(app::LocalServices::playerName("Ann Lee-2"), "Ann Lee-2");
  const std::string longest(app::LocalServices::kMaxPlayerName, 'a');
  EXPECT_EQ(app::LocalServices::playerName(longest.c_str()), longest);
  // The cast gives the list one element type, as a bare nullptr beside string literals would stop
  // the deduction. Control characters and non-ASCII letters are among the refused input.
  for (const char* odd : {static_cast<const char*>(nullptr), "", "a\nb", "tab\there", "\xC3\xA9t\xC3\xA9"}) {
    EXPECT_EQ(app::LocalServices::playerName(odd), app::LocalServices::kDefaultPlayer);
  }
  const std::string tooLong(app::LocalServices::kMaxPlayerName + 1, 'a');
  EXPECT_EQ(app::LocalServices::playerName(tooLong.c_str()), app::LocalServices::kDefaultPlayer);
}

}  // namespace
}  // namespace VOK::test
