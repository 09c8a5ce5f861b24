/*
 * Drives the app on a headless engine from its splash through the menu into a game board and back,
 * and checks how a start ends when folders or documents are missing. The parameterised tests run
 * over the build tree's content in two screen shapes. The platform tests call the startup steps
 * directly, on folders in the fixture's temporary directory. Files, preferences and the chosen
 * game are process-wide state, so a test that changes them has to leave them usable for the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/launch/AppOptions.h"
#include "app/launch/Startup.h"
#include "engine/content/AssetStore.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "shell/AllGameController.h"
#include "shell/DataGameManager.h"
#include "shell/FlashPage.h"
#include "tests/startup/StartupFixture.h"

namespace VOK::test {
namespace {

// The shipped splash document and the packages the build made, from the splash to both games.
class StartupFlowTest : public StartupFixture, public ::testing::WithParamInterface<eng::Vec2> {
 protected:
  // The base runs first because writableFolder() is derived from the root_ it prepares. The file
  // system is then replaced so that content comes from the build tree while writes still go to the
  // temporary folder.
  void SetUp() override {
    StartupFixture::SetUp();
    const std::string built = std::string(CARDOLIA_BINARY_DIR) + "/app/data";
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(built, writableFolder()));
    driver_ = std::make_unique<eng::HeadlessDriver>(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  }

  // Expects the menu on entry and leaves it showing again, so calls can follow one another. A
  // failed ASSERT ends only this helper, and the calling test goes on with its next line.
  void playAndLeave(const char* game, const char* board) {
    eng::Engine& engine = driver_->engine();
    // The menu has a separate button tree per orientation, so the path follows the view: a 720 by
    // 1280 screen gives Canvas/Games/Portrait/Klondike/Play.
    const std::string arrangement = engine.view().orientation() == eng::Orientation::Landscape ? "Landscape" : "Portrait";
    eng::SceneObject* button = engine.find("Canvas/Games/" + arrangement + "/" + game + "/Play");
    ASSERT_NE(button, nullptr);
    driver_->tap(*button);
    driver_->advance(0.1);
    ASSERT_EQ(engine.sceneName(), FlashPage::ScenePlay);
    ASSERT_NE(AllGameController::CurrentInstance(), nullptr);
    eng::SceneObject* built = AllGameController::CurrentInstance()->GamePlaying();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), board);
    // Back closes an open dialog first; the board then asks in its exit popup.
    const std::string exitYes = std::string("MainCanvas/") + board + "/" + (std::string(board) == "Spider" ? "SPI" : "SOL") +
                                "Popups/ExitPopup/Window/Panel/Yes";
    // Up to three presses, because the first may only close a dialog. The popup is looked up again
    // after each press, and a null result just means another try.
    for (int press = 0; press < 3 && engine.sceneName() != FlashPage::SceneMenu; ++press) {
      driver_->pressBack();
      driver_->advance(0.6);
      eng::SceneObject* yes = engine.find(exitYes);
      if (yes && yes->activeInHierarchy() && yes->worldRect().width > 0.1f) {  // shown, not shrunk away
        driver_->tap(*yes);
        break;
      }
    }
    // The pause lets the scene change and the menu's entrance finish, so that the next call can
    // tap a button at rest.
    driver_->advance(1.5);
    EXPECT_EQ(engine.sceneName(), FlashPage::SceneMenu);
  }

  std::unique_ptr<eng::HeadlessDriver> driver_;
};

TEST_P(StartupFlowTest, SplashThenMenuThenEachGameAndBack) {
  ASSERT_TRUE(app::Startup::startEngine(driver_->engine()));
  // One frame runs before the checks, so they see the state after a first update and not just what
  // startEngine left.
  driver_->step(1.0f / 60.0f);
  ASSERT_TRUE(FlashPage::LoadError().empty()) << FlashPage::LoadError();
  EXPECT_EQ(driver_->engine().sceneName(), app::Startup::kSplashScene);
  // Both names serve as expected scenes further down, so they must be filled in by now.
  EXPECT_FALSE(FlashPage::SceneMenu.empty());
  EXPECT_FALSE(FlashPage::ScenePlay.empty());
  EXPECT_NE(eng::AssetStore::current().sprite("face_A_spade"), nullptr);
  EXPECT_NE(eng::AssetStore::current().font("DejaVuSans"), nullptr);
  EXPECT_TRUE(driver_->audio().hasClip("ButtonClick"));

  driver_->advance(3.0);
  ASSERT_EQ(driver_->engine().sceneName(), FlashPage::SceneMenu);
  driver_->advance(1.5);
  playAndLeave("Klondike", "Solitaire");
  EXPECT_EQ(DataGameManager::Instance().GetGame(), Game::SOLITAIRE);
  playAndLeave("Spider", "Spider");
  EXPECT_EQ(DataGameManager::Instance().GetGame(), Game::SPIDER);
  // The manager is a single instance that outlives the test; without this the next one would begin
  // with SPIDER chosen.
  DataGameManager::Instance().SetGame(Game::SOLITAIRE);
}

// The lambda names each run by comparing width with height: 1280 over 720 gives the suffix
// Landscape. GoogleTest needs these suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(Orientations, StartupFlowTest, ::testing::Values(eng::Vec2{720, 1280}, eng::Vec2{1280, 720}),
                         [](const auto& info) { return info.param.x > info.param.y ? "Landscape" : "Portrait"; });

class StartupPlatformTest : public StartupFixture {};

// Neither nested nor user exists beforehand, so installPlatform has to create the whole path
// before the database can be placed in it.
TEST_F(StartupPlatformTest, MakesTheWritableFolderAndThePreferenceFileInIt) {
  app::AppOptions options;
  options.dataFolder = dataFolder();
  options.writableFolder = writableFolder() + "/nested/user";
  ASSERT_TRUE(app::Startup::installPlatform(options));
  eng::Platform::prefs().setInt("probe", 7);
  EXPECT_TRUE(eng::Platform::prefs().save());
  EXPECT_TRUE(std::filesystem::exists(options.writableFolder + "/prefs.sqlite"));
  EXPECT_EQ(eng::Platform::files().writableFolder(), options.writableFolder);
  // Later tests in the process must not go on using this test's database file.
  eng::Platform::useMemoryPrefs();
}

// The writable path is new as well, so its absence afterwards shows that the data folder is
// checked before anything is created.
TEST_F(StartupPlatformTest, AMissingDataFolderStopsTheStartBeforeAnythingIsWritten) {
  eng::ScopedLogCapture logs;
  app::AppOptions options;
  options.dataFolder = (root_ / "no-data").string();
  options.writableFolder = writableFolder() + "/fresh";
  EXPECT_FALSE(app::Startup::installPlatform(options));
  EXPECT_TRUE(logs.contains("there is no data folder " + options.dataFolder)) << logs.lines().size();
  EXPECT_FALSE(std::filesystem::exists(options.writableFolder));
}

TEST_F(StartupPlatformTest, AMissingSplashDocumentStopsTheStart) {
  eng::HeadlessDriver driver;
  EXPECT_FALSE(app::Startup::startEngine(driver.engine()));
  EXPECT_FALSE(driver.engine().scenes().has(app::Startup::kSplashScene));
}

}  // namespace
}  // namespace VOK::test
