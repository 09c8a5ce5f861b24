/*
 * Covers the splash from the first frame to the menu: the packages are copied and loaded, the bar
 * fills, and the menu scene follows after the flash time. If a package cannot be used, the reason
 * is shown and logged and the application quits instead. Each test writes its packages first,
 * because start already runs the first frame, in which they are loaded. Scaling, orientation and
 * the wrapping of the error text are checked as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/AssetStore.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "layout/GameResolutionChange.h"
#include "shell/FlashPage.h"
#include "shell/GameTimeManager.h"
#include "shell/LoadErrorPanel.h"
#include "tests/startup/StartupFixture.h"

namespace VOK::test {
namespace {

class FlashPageTest : public StartupFixture {};

TEST_F(FlashPageTest, LoadsThePackagesAndNamesTheMenuAndPlayScenes) {
  writeGoodPackages();
  auto driver = start();
  EXPECT_EQ(FlashPage::SceneMenu, "MenuScene");
  EXPECT_EQ(FlashPage::ScenePlay, "PlayScene");  // the first of the gameplay package's scenes
  EXPECT_TRUE(FlashPage::LoadError().empty());
  for (const char* scene : {"MenuScene", "PlayScene", "Second", "Solitaire", "Spider"}) {
    EXPECT_TRUE(driver->engine().scenes().has(scene)) << scene;
  }
  // Sprites and clips are found by file name, without folder or extension: sprites/bg_portrait.png
  // becomes bg_portrait.
  EXPECT_NE(eng::AssetStore::current().sprite("bg_portrait"), nullptr);
  EXPECT_TRUE(driver->audio().hasClip("Deal"));
  EXPECT_FALSE(driver->engine().input().multiTouchEnabled());
}

TEST_F(FlashPageTest, ShowsTheLoadingBarForFlashTimeThenLoadsTheMenu) {
  writeGoodPackages();
  auto driver = start();
  eng::SceneObject* bar = driver->engine().find("Splash/Portrait/Bar");
  ASSERT_NE(bar, nullptr);
  const double flash = GameTimeManager::Instance().FlashTime();
  driver->advance(flash / 2);
  EXPECT_GT(bar->fillBar()->amount(), 0.2f);
  EXPECT_LT(bar->fillBar()->amount(), 1.0f);
  // Half of 3 seconds plus 1.4 makes 2.9, still on the splash; the next 0.2 crosses the limit.
  driver->advance(flash / 2 - 0.1);
  EXPECT_EQ(driver->engine().sceneName(), "Splash");
  driver->advance(0.2);
  EXPECT_EQ(driver->engine().sceneName(), "MenuScene");
}

TEST_F(FlashPageTest, EverySecondStartReplacesTheCopiesInTheWritableFolder) {
  writeGoodPackages();
  const std::string copy = writableFolder() + "/" + storedName("mainmenu");
  // The fixture creates only the data folder, so the writable one is made here to hold the stale
  // file.
  std::filesystem::create_directories(writableFolder());
  std::ofstream(copy) << "stale copy from an earlier start";
  auto driver = start();
  EXPECT_EQ(eng::Platform::files().readFile(copy), eng::Platform::files().readFile(dataFolder() + "/" + storedName("mainmenu")));
  EXPECT_EQ(FlashPage::SceneMenu, "MenuScene");
}

// An install into ~/.local makes the installed data folder the default writable folder too: the
// packages are then used where they are, never removed (here the two are spelled differently).
TEST_F(FlashPageTest, AWritableFolderThatIsTheDataFolderKeepsThePackages) {
  writeGoodPackages();
  std::vector<std::optional<eng::Bytes>> packages;
  for (const char* name : {"mainmenu", "gameplay", "dupplicate"}) {
    packages.push_back(eng::Platform::files().readFile(dataFolder() + "/" + storedName(name)));
    ASSERT_TRUE(packages.back()) << name;
  }
  // The extra "." names the same folder in other words, so comparing the two paths as text would
  // not reveal that they are one.
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder(), (root_ / "." / "data").string()));
  auto driver = start();
  EXPECT_TRUE(FlashPage::LoadError().empty()) << FlashPage::LoadError();
  EXPECT_EQ(FlashPage::SceneMenu, "MenuScene");
  int index = 0;
  for (const char* name : {"mainmenu", "gameplay", "dupplicate"}) {
    EXPECT_EQ(eng::Platform::files().readFile(dataFolder() + "/" + storedName(name)), packages[index++]) << name;
  }
}

// One way to break the start: what names the test case, spoil damages the good packages, and
// reason is a part of the message that must appear.
struct BrokenStart {
  const char* what;
  void (*spoil)(StartupFixture&);
  const char* reason;
};

class FlashPageFailureTest : public StartupFixture, public ::testing::WithParamInterface<BrokenStart> {};

TEST_P(FlashPageFailureTest, ShowsTheReasonLogsItAndEndsTheApplication) {
  writeGoodPackages();
  // Damage is done on top of a full set of good packages, so each case has a single cause. The log
  // capture has to exist before start, as the failure is logged during its first frame.
  GetParam().spoil(*this);
  eng::ScopedLogCapture log;
  auto driver = start();
  EXPECT_NE(FlashPage::LoadError().find(GetParam().reason), std::string::npos) << FlashPage::LoadError();
  EXPECT_TRUE(log.contains("Cardolia cannot start: " + FlashPage::LoadError()));
  // After a failure at least one of the two scene names is left empty, whichever package was at
  // fault.
  EXPECT_TRUE(FlashPage::SceneMenu.empty() || FlashPage::ScenePlay.empty());
  eng::SceneObject* panel = driver->engine().find(LoadErrorPanel::kObjectName);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->child(0)->text()->value(), "Cardolia cannot start");
  EXPECT_FALSE(driver->engine().find("Splash/Portrait")->activeSelf());

  // Stops half a second short of the limit, where the message must still be up, then passes it by
  // about half a second.
  driver->advance(FlashPage::kErrorSeconds - 0.5);
  EXPECT_EQ(driver->engine().sceneName(), "Splash");
  EXPECT_FALSE(driver->engine().quitRequested());
  driver->advance(1.0);
  EXPECT_TRUE(driver->engine().quitRequested());
}

void removeMenu(StartupFixture& f) { std::filesystem::remove(f.dataFolder() + "/" + f.storedName("mainmenu")); }
// These bytes never went through the packer, so the failure appears when the content is opened as
// a zip.
void garbleGameplay(StartupFixture& f) { f.writeRaw("gameplay", "not a package at all"); }
// The package is well formed and stored under its usual name; only the key of its content differs.
void wrongKey(StartupFixture& f) { f.writePackage("dupplicate", {{"package.json", "{}"}}, "anotherKeyEntirely"); }
// The manifest lists a scene for which the archive has no entry.
void missingScene(StartupFixture& f) {
  f.writePackage("gameplay", {{"package.json", R"({"scenes": ["scenes/PlayScene.json"]})"}});
}
void noMenuScene(StartupFixture& f) { f.writePackage("mainmenu", {{"package.json", "{}"}}); }

// The text in what becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Packages, FlashPageFailureTest,
    ::testing::Values(BrokenStart{"MenuMissing", removeMenu, "\"mainmenu\" is missing"},
                      BrokenStart{"GameplayGarbled", garbleGameplay, "\"gameplay\" is damaged: not a readable zip"},
                      BrokenStart{"AnotherKey", wrongKey, "\"dupplicate\" is damaged"},
                      BrokenStart{"SceneMissing", missingScene, "lists scenes/PlayScene.json but does not contain it"},
                      BrokenStart{"NoMenuScene", noMenuScene, "\"mainmenu\" holds no scene"}),
    [](const auto& info) { return std::string(info.param.what); });

// With a limit of 8, "one two" takes 7 characters and stays together, while "three four" would
// take 10 and is split. A word longer than the limit is kept whole on its own line, and an empty
// message gives no lines.
TEST(LoadErrorPanelTest, WrapsAtSpacesWithinTheLineLength) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {"short", {"short"}},
      {"one two three four", {"one two", "three", "four"}},
      {"averyveryverylongword x", {"averyveryverylongword", "x"}}};
  for (const auto& [message, lines] : cases) EXPECT_EQ(LoadErrorPanel::WrapLines(message, 8), lines) << message;
}

struct ScreenCase {
  int width, height;
  eng::Vec2 reference;
  float match;
};

class FlashPageScalerTest : public StartupFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FlashPageScalerTest, PicksTheSplashReferenceAndMatchForTheScreen) {
  writeGoodPackages();
  auto driver = start(GetParam().width, GetParam().height);
  const eng::View& view = driver->engine().view();
  EXPECT_EQ(view.referenceResolution(), GetParam().reference);
  // The 4:3 case expects 0.5 - 1/3, about 0.1667, which is not exact in floating point, hence the
  // tolerance.
  EXPECT_NEAR(view.matchWeight(), GetParam().match, 1e-4);
  EXPECT_EQ(view.matchMode(), eng::MatchMode::MatchWidthOrHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, FlashPageScalerTest,
                         ::testing::Values(ScreenCase{1024, 768, {1280, 720}, 0.5f - 1.0f / 3.0f},  // 4:3
                                           ScreenCase{1080, 720, {1280, 720}, 0.0f},                // 3:2
                                           ScreenCase{1280, 720, {1280, 720}, 1.0f},                // 16:9
                                           ScreenCase{900, 900, {720, 1280}, 0.5f},                 // square
                                           ScreenCase{720, 1280, {720, 1280}, 0.0f}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(FlashPageTest, FollowsTheOrientationWhileShownAndStopsListeningWhenGone) {
  writeGoodPackages();
  auto driver = start(720, 1280);
  eng::Engine& engine = driver->engine();
  EXPECT_TRUE(engine.find("Splash/Portrait")->activeSelf());
  EXPECT_FALSE(engine.find("Splash/Landscape")->activeSelf());
  EXPECT_EQ(engine.find("Splash/Background")->sprite(), "bg_portrait");

  driver->resize(1280, 720);
  EXPECT_FALSE(engine.find("Splash/Portrait")->activeSelf());
  EXPECT_TRUE(engine.find("Splash/Landscape")->activeSelf());
  EXPECT_EQ(engine.find("Splash/Background")->sprite(), "bg_landscape");
  EXPECT_EQ(engine.view().referenceResolution(), eng::Vec2(1280, 720));

  GameResolutionChange* service = GameResolutionChange::Instance();
  ASSERT_NE(service, nullptr);
  // The page has one handler in each of the three lists. The service outlives the splash, so
  // handlers left behind would be called for a page that is gone.
  EXPECT_EQ(service->ChangeAllGameResolution.size(), 1u);
  EXPECT_EQ(service->ChangeGameResolution.size(), 1u);
  EXPECT_EQ(service->UpdateResolution.size(), 1u);
  driver->advance(GameTimeManager::Instance().FlashTime());
  ASSERT_EQ(engine.sceneName(), "MenuScene");
  EXPECT_TRUE(service->ChangeAllGameResolution.empty());
  EXPECT_TRUE(service->ChangeGameResolution.empty());
  EXPECT_TRUE(service->UpdateResolution.empty());
}

TEST(GameTimeManagerTest, SplashLengthIsFixed) {
  GameTimeManager& times = GameTimeManager::Instance();
  EXPECT_EQ(&times, &GameTimeManager::Instance());
  // The length still reads 3 seconds after 10 is passed in, so the timings used by the other tests
  // hold.
  times.SetFlashTime(10.0f);
  EXPECT_FLOAT_EQ(times.FlashTime(), 3.0f);
  EXPECT_FLOAT_EQ(times.SOLAutoDone(), 0.1f);
}

}  // namespace
}  // namespace VOK::test
