/*
 * Plays the main menu as a user would, with taps, back presses, turned screens and time advanced
 * by the driver, and checks scenes, popups, click sounds and stored choices. OpenMenu brings the
 * scene up for most tests, while those about the opening slides load it directly to see the first
 * frames. Groups of similar cases are parameterised tests, each with a small struct holding its
 * input and the expected outcome. Waits of about half a second let popup animations and the lock
 * on the back key run out before the next step.
 */
#include "shell/MainMenu.h"

#include <algorithm>

#include "ShellScene.h"
#include "shell/DataGameManager.h"
#include "shell/GameConfig.h"
#include "shell/PopupBase.h"
#include "shell/PopupManager.h"
#include "storage/IOManager.h"

namespace VOK {
namespace {

// Tolerance for positions that are the result of animated floating-point steps.
constexpr float kNear = 0.01f;

class MainMenuTest : public ShellScene {
 protected:
  using ShellScene::ShellScene;
  eng::SceneObject& Strip() { return Find("Canvas/ButtonStrip"); }
  eng::SceneObject& Games() { return Find("Canvas/Games"); }
  MainMenu& Menu() { return *Find("Canvas").getComponent<MainMenu>(); }
  std::size_t OpenPopups() { return PopupManager::Instance()->CountPopupShowing(); }
};

TEST_F(MainMenuTest, TheMenuSceneBuildsCompleteWithoutComplaints) {
  OpenMenu();
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
  EXPECT_NE(Find("Canvas").getComponent<MainMenu>(), nullptr);
  for (const char* popup : {"SettingPopup", "ThemePopup", "StatisticsPopup", "RatingPopup", "LeaderBoardPopup", "ExitPopup"}) {
    ASSERT_NE(Popup(popup), nullptr) << popup;
    EXPECT_FALSE(IsOpen(popup)) << popup;
  }
}

TEST_F(MainMenuTest, BothGroupsStartParkedAndHiddenThenSlideInWithABounce) {
  // Loaded directly and stepped by a single frame, to catch both groups before their slides begin.
  Engine().loadScene("MainMenu");
  driver.step(1.0f / 60);
  EXPECT_FALSE(Strip().activeSelf());
  EXPECT_FALSE(Games().activeSelf());
  EXPECT_EQ(Games().localPosition().x, 10000.0f);
  EXPECT_TRUE(Find("Canvas/Games/Portrait").activeSelf());
  EXPECT_FALSE(Find("Canvas/Games/Landscape").activeSelf());

  // Resting height of the strip, measured from the centre of the screen: half of 1280 less half of
  // the strip's 150, so 565.
  const float top = 1280.0f * 0.5f - 150.0f * 0.5f;
  // The extremes start far outside the real range, so the first position seen replaces them.
  float lowestStrip = 1e9f, highestAfterDip = -1e9f, leftmostGames = 1e9f;
  bool dipped = false;
  for (int frame = 0; frame < 120; ++frame) {
    driver.step(1.0f / 60);
    const float y = Strip().localPosition().y;
    lowestStrip = std::min(lowestStrip, y);
    if (dipped) highestAfterDip = std::max(highestAfterDip, y);
    // Set after the maximum is updated, and only once the strip is below 556. The long way down
    // from above the screen therefore does not count as the rebound.
    dipped = dipped || y < top - 9.0f;
    leftmostGames = std::min(leftmostGames, Games().localPosition().x);
  }
  EXPECT_TRUE(Strip().activeSelf());
  EXPECT_TRUE(Games().activeSelf());
  // The strip overshoots to 555, springs back to 570 and settles at 565; the games group passes
  // its place by 40 and returns to 0.
  EXPECT_NEAR(lowestStrip, top - 10.0f, kNear);
  EXPECT_NEAR(highestAfterDip, top + 5.0f, kNear);
  EXPECT_NEAR(Strip().localPosition().y, top, kNear);
  EXPECT_NEAR(leftmostGames, -40.0f, kNear);
  EXPECT_NEAR(Games().localPosition().x, 0.0f, kNear);
}

// A change of screen size at some moment of the opening, and where the strip has to be afterwards.
// In landscape that is 720 / 2 - 65 = 295, for 1280x720 and 1920x1080 alike, as positions are in
// reference units and not in pixels.
struct TurnCase {
  float after;  // seconds into the opening
  int width, height;
  float top;
  bool landscape;
};

class MainMenuTurn : public MainMenuTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(MainMenuTurn, TurningEndsTheSlidesWithBothGroupsInPlace) {
  const TurnCase c = GetParam();
  Engine().loadScene("MainMenu");
  driver.advance(c.after);
  driver.resize(c.width, c.height);
  // Called once right after the resize, with no frame in between, so turning itself has to finish
  // the slides.
  const auto placed = [&] {
    EXPECT_TRUE(Strip().activeSelf());
    EXPECT_TRUE(Games().activeSelf());
    EXPECT_NEAR(Strip().localPosition().y, c.top, kNear);
    EXPECT_NEAR(Games().localPosition().x, 0.0f, kNear);
    EXPECT_EQ(Find("Canvas/Games/Landscape").activeSelf(), c.landscape);
    EXPECT_EQ(Find("Canvas/Games/Portrait").activeSelf(), !c.landscape);
  };
  placed();
  driver.advance(1.0);  // nothing moves them afterwards
  placed();
  // The reference size swaps its sides with the orientation, whatever the real size of the window.
  EXPECT_EQ(Engine().view().referenceResolution(), c.landscape ? eng::Vec2(1280, 720) : eng::Vec2(720, 1280));
}

INSTANTIATE_TEST_SUITE_P(Turns, MainMenuTurn,
                         ::testing::Values(TurnCase{1.0f / 60, 1280, 720, 360.0f - 65.0f, true},  // before the slides began
                                           TurnCase{0.3f, 1280, 720, 360.0f - 65.0f, true},  // mid-slide
                                           TurnCase{0.7f, 1920, 1080, 360.0f - 65.0f, true},  // in the bounce
                                           TurnCase{3.0f, 800, 1400, 640.0f - 75.0f, false}));  // resized, still portrait

struct ChooseCase {
  bool landscape;
  const char* button;
  Game game;
};

class MainMenuChoose : public MainMenuTest, public ::testing::WithParamInterface<ChooseCase> {
 protected:
  // The screen has to have its shape before the scene is built. gtest sets the parameter before it
  // constructs the fixture, so GetParam can be used here.
  MainMenuChoose() : MainMenuTest(GetParam().landscape ? 1280 : 720, GetParam().landscape ? 720 : 1280) {}
};

TEST_P(MainMenuChoose, AChoiceClicksStoresTheGameAndLoadsThePlayScene) {
  const ChooseCase c = GetParam();
  std::vector<Game> announced;
  // GameChosen belongs to the class and not to one menu, so the handler would outlive this test.
  // It refers to a local variable and is removed before the checks begin.
  const auto id = MainMenu::GameChosen().add([&](Game game) { announced.push_back(game); });
  OpenMenu();
  Tap(c.button);
  driver.step(1.0f / 60);
  MainMenu::GameChosen().remove(id);
  EXPECT_EQ(Engine().sceneName(), kPlayScene);
  EXPECT_EQ(DataGameManager::Instance().GetGame(), c.game);
  // Comparing the whole list also catches a choice that is announced twice.
  EXPECT_EQ(announced, std::vector<Game>{c.game});
  EXPECT_EQ(Clicks(), 1);
}

// Covers the Play button and the fan of cards of both games, two in each orientation, because
// portrait and landscape have buttons of their own.
INSTANTIATE_TEST_SUITE_P(
    Choices, MainMenuChoose,
    ::testing::Values(ChooseCase{false, "Canvas/Games/Portrait/Klondike/Play", Game::SOLITAIRE},
                      ChooseCase{false, "Canvas/Games/Portrait/Spider/Fan", Game::SPIDER},
                      ChooseCase{true, "Canvas/Games/Landscape/Klondike/Fan", Game::SOLITAIRE},
                      ChooseCase{true, "Canvas/Games/Landscape/Spider/Play", Game::SPIDER}));

// Choosing Spider cancels a Spider solution replay left pending (the saved Spider game is then
// not resumed); choosing Klondike leaves Spider's records alone.
struct SpiderReplayCase {
  const char* button;
  bool pending;
  bool pendingAfter, savedAfter;
};

class MainMenuSpiderReplay : public MainMenuTest, public ::testing::WithParamInterface<SpiderReplayCase> {};

TEST_P(MainMenuSpiderReplay, ChoosingSpiderCancelsAPendingReplay) {
  const SpiderReplayCase& c = GetParam();
  using Spi = GameConfig::KEY_GAME_PLAY_SPIDER;
  CORE::IOManager& io = CORE::IOManager::Instance();
  DataGameManager& data = DataGameManager::Instance();
  // Both flags are set before the menu opens, as if left behind by an earlier visit to Spider.
  data.SetSpiderAutoPlay(c.pending);
  data.SetSpiderSaved(true);
  OpenMenu();
  Tap(c.button);
  driver.step(1.0f / 60);
  EXPECT_EQ(Engine().sceneName(), kPlayScene);
  EXPECT_EQ(data.GetSpiderAutoPlay(), c.pendingAfter) << c.button;
  EXPECT_EQ(io.GetBool(Spi::KEY_SPI_GAME_IS_SAVED, false), c.savedAfter) << c.button;
  // The data manager is a singleton, so the flags are put back for the tests that follow.
  data.SetSpiderAutoPlay(false);
  data.SetSpiderSaved(false);
}

// The second case shows that the saved game is dropped only together with a pending replay: with
// none pending, choosing Spider keeps it.
INSTANTIATE_TEST_SUITE_P(Choices, MainMenuSpiderReplay,
                         ::testing::Values(SpiderReplayCase{"Canvas/Games/Portrait/Spider/Play", true, false, false},
                                           SpiderReplayCase{"Canvas/Games/Portrait/Spider/Play", false, false, true},
                                           SpiderReplayCase{"Canvas/Games/Portrait/Klondike/Play", true, true, true}));

TEST_F(MainMenuTest, AnyIndexIsStoredAsTheChosenGame) {
  OpenMenu();
  // The index is turned into a Game as it is; 2 gives FREECELL, although none of the buttons
  // tapped in these tests leads there.
  Menu().ChooseGame(2);
  EXPECT_EQ(DataGameManager::Instance().GetGame(), Game::FREECELL);
}

TEST_F(MainMenuTest, BackOpensTheExitPopupAndASecondPressWithinTheLockDoesNothing) {
  OpenMenu();
  driver.pressBack();
  EXPECT_TRUE(Menu().IsBackKeyLocked());
  driver.advance(0.3);
  EXPECT_TRUE(IsOpen("ExitPopup"));
  EXPECT_EQ(OpenPopups(), 1u);
  EXPECT_EQ(Clicks(), 1);

  // Half a second after the first press the lock has run out, so the next press counts and closes
  // the popup.
  driver.advance(0.2);
  EXPECT_FALSE(Menu().IsBackKeyLocked());
  driver.pressBack();
  driver.advance(0.1);
  // Had this press counted, the exit popup would be open again and there would be three clicks.
  driver.pressBack();  // within 0.25 s of the previous press: ignored
  driver.advance(0.5);
  EXPECT_FALSE(IsOpen("ExitPopup"));
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_EQ(Clicks(), 2);
}

// A game screen whose back key leaves for the menu at once.
class LeaveOnBack : public eng::Component {
 protected:
  void update() override {
    // Asks whether the key is held, not whether it was just pressed, so the scene changes while
    // the key is still down and the menu starts with it held.
    if (engine().input().backHeld()) engine().loadScene("MainMenu");
  }
};

// The press that left a screen does not act in the menu too: a key held across the change goes
// unseen there for the quarter second between two back actions, then repeats as usual.
struct HeldAcrossCase {
  // How long the key is down in all, counted from the press on the screen that is left.
  float seconds;
  bool exitOpen;
};

class MainMenuHeldAcross : public MainMenuTest, public ::testing::WithParamInterface<HeldAcrossCase> {};

TEST_P(MainMenuHeldAcross, ABackPressThatLeftAScreenDoesNotActInTheMenu) {
  const HeldAcrossCase& c = GetParam();
  Engine().scenes().add("LeavingScreen", [](eng::Engine& e) { e.createObject("Board").addComponent<LeaveOnBack>(); });
  Engine().loadScene("LeavingScreen");
  driver.step(1.0f / 60);
  // Pressed without a release, unlike pressBack, so that the length of the hold is up to the test.
  Engine().input().backDown();
  driver.advance(c.seconds);
  Engine().input().backUp();
  // Time enough for a popup opened by mistake to appear.
  driver.advance(1.0);
  EXPECT_EQ(Engine().sceneName(), "MainMenu");
  EXPECT_EQ(IsOpen("ExitPopup"), c.exitOpen) << "held " << c.seconds << " s";
}

// The first three holds end before a quarter second has passed in the menu, so nothing opens. The
// hold of 0.4 s passes that point once and opens the exit popup; it ends before the next repeat at
// about 0.5 s, which would close it again.
INSTANTIATE_TEST_SUITE_P(Holds, MainMenuHeldAcross,
                         ::testing::Values(HeldAcrossCase{0.05f, false}, HeldAcrossCase{0.12f, false},
                                           HeldAcrossCase{0.2f, false}, HeldAcrossCase{0.4f, true}));

TEST_F(MainMenuTest, HoldingBackRepeatsItEveryQuarterSecond) {
  OpenMenu();
  // Held for 0.3 s the key acts at once and again at 0.25 s: the exit popup opens, then closes.
  Engine().input().backDown();
  driver.advance(0.3);
  Engine().input().backUp();
  driver.advance(1.0);
  EXPECT_FALSE(IsOpen("ExitPopup"));
  EXPECT_EQ(OpenPopups(), 0u);
  // One click for each of the two actions; a third would not come before 0.5 s.
  EXPECT_EQ(Clicks(), 2);
}

// Popups open at the start, the sound setting, and the clicks expected: one however many popups
// close, none when sound is off.
struct BackCase {
  std::vector<const char*> open;
  bool sound;
  int clicks;
};

class MainMenuBack : public MainMenuTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(MainMenuBack, BackClosesEveryOpenPopupWithOneClickAndKeepsTheSoundSetting) {
  const BackCase c = GetParam();
  OpenMenu();
  // Opened directly and not through buttons, because an open popup covers the strip and a second
  // one could not be reached by a tap.
  for (const char* popup : c.open) Popup(popup)->Show(true);
  driver.advance(0.5);
  DataGameManager::Instance().SetSound(c.sound);
  // Drops anything played so far, so that the count covers the back press alone.
  driver.audio().clear();
  driver.pressBack();
  driver.advance(0.5);
  for (const char* popup : c.open) EXPECT_FALSE(IsOpen(popup)) << popup;
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_EQ(Clicks(), c.clicks);
  EXPECT_EQ(DataGameManager::Instance().GetSound(), c.sound);
  // Back either closes what is open or asks about leaving, never both in one press.
  EXPECT_FALSE(IsOpen("ExitPopup"));
}

INSTANTIATE_TEST_SUITE_P(Popups, MainMenuBack,
                         ::testing::Values(BackCase{{"SettingPopup"}, true, 1},
                                           BackCase{{"ExitPopup"}, true, 1},
                                           BackCase{{"SettingPopup", "RatingPopup"}, true, 1},
                                           BackCase{{"ThemePopup", "LeaderBoardPopup"}, false, 0}));

TEST_F(MainMenuTest, ExitPopupYesQuitsAndNoOnlyCloses) {
  OpenMenu();
  driver.pressBack();
  driver.advance(0.5);
  Tap("Canvas/ExitPopup/Window/Panel/No");
  driver.advance(0.5);
  EXPECT_FALSE(IsOpen("ExitPopup"));
  EXPECT_FALSE(Engine().quitRequested());
  // The popup has to open again after it was closed with No.
  driver.pressBack();
  driver.advance(0.5);
  Tap("Canvas/ExitPopup/Window/Panel/Yes");
  // Checked straight after the tap: Yes raises the request to quit without waiting for the popup
  // to close.
  EXPECT_TRUE(Engine().quitRequested());
}

// A button of the strip and the popup it opens, both named by the last part of their path.
struct ButtonCase {
  const char* button;
  const char* popup;
};

class MainMenuButtons : public MainMenuTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MainMenuButtons, AStripButtonOpensItsPopupAndItsCloseButtonClosesIt) {
  const ButtonCase c = GetParam();
  OpenMenu();
  Tap(std::string("Canvas/ButtonStrip/") + c.button);
  driver.advance(0.5);
  EXPECT_TRUE(IsOpen(c.popup));
  EXPECT_EQ(OpenPopups(), 1u);
  // Opening gives one click, and the close button below brings the total to two.
  EXPECT_EQ(Clicks(), 1);
  Tap(std::string("Canvas/") + c.popup + "/Window/Panel/Close");
  driver.advance(0.5);
  EXPECT_FALSE(IsOpen(c.popup));
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_EQ(Clicks(), 2);
}

INSTANTIATE_TEST_SUITE_P(Strip, MainMenuButtons,
                         ::testing::Values(ButtonCase{"Settings", "SettingPopup"}, ButtonCase{"Theme", "ThemePopup"},
                                           ButtonCase{"Rating", "RatingPopup"}));

TEST_F(MainMenuTest, TheGameButtonsCannotBeReachedThroughAnOpenPopup) {
  OpenMenu();
  Tap("Canvas/ButtonStrip/Settings");
  driver.advance(0.5);
  // The same kind of tap followed by one frame loads the play scene when no popup is open, so
  // staying in the menu shows that the popup caught it.
  Tap("Canvas/Games/Portrait/Klondike/Fan");
  driver.step(1.0f / 60);
  EXPECT_EQ(Engine().sceneName(), "MainMenu");
}

TEST_F(MainMenuTest, TheMoreGamesButtonOpensTheMoreGamesScreen) {
  OpenMenu();
  int requests = 0;
  // Added after OpenMenu, because this signal belongs to the menu object, which exists only once
  // the scene is loaded.
  Menu().MoreGameRequested.add([&] { ++requests; });
  Tap("Canvas/ButtonStrip/MoreGames");
  driver.advance(0.5);
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(IsOpen("MoreGamePopup"));
}

TEST_F(MainMenuTest, TheBackgroundFollowsTheStoredChoiceWhenTheScreenTurns) {
  OpenMenu();
  EXPECT_EQ(Find("Canvas/Background").sprite(), "background_0");
  // Stores the choice in the data manager without touching the menu; the turn that follows has to
  // make the menu read it again.
  DataGameManager::Instance().SetBackGround(3);
  driver.resize(1280, 720);
  EXPECT_EQ(Find("Canvas/Background").sprite(), "background_3");
}

}  // namespace
}  // namespace VOK
