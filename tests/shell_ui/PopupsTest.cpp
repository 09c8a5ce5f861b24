/*
 * Drives the menu's popups in a headless engine by taps, the back key and direct Show calls, then
 * checks stored settings, sprites, click sounds, opened links, log lines and the number of open
 * popups. The usual path is OpenMenu, then Open, which waits out the animation and clears the
 * recorded sounds, then Tap; Clicks() therefore counts from the last OpenMenu or Open. Settings,
 * the popup list and the current leaderboard service are shared by the whole process. The fixture
 * resets the settings for each test, while a test that installs a fake service must unset it
 * before the fake is destroyed.
 */
#include <functional>

#include "ShellScene.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/ButtonMark.h"
#include "shell/DataGameManager.h"
#include "shell/LeaderBoardService.h"
#include "shell/PopupBase.h"
#include "shell/PopupManager.h"
#include "shell/SettingPopupBase.h"
#include "storage/AppSettings.h"

namespace VOK {
namespace {

class PopupsTest : public ShellScene {
 protected:
  using ShellScene::ShellScene;
  std::size_t OpenPopups() { return PopupManager::Instance()->CountPopupShowing(); }
  bool Selected(const std::string& path) { return ButtonMark::IsSelected(Find(path)); }
  // Shows the popup through its controller, not through a menu button. The half second lets the
  // opening finish so that its buttons can be tapped, and the clear drops whatever sounds were
  // recorded so far.
  void Open(const std::string& popup) {
    Popup(popup)->Show(true);
    driver.advance(0.5);
    driver.audio().clear();
  }
};

// Settings -------------------------------------------------------------------------------------

constexpr const char* kSettings = "Canvas/SettingPopup/Window/Panel/";

TEST_F(PopupsTest, TurningSoundOffClicksAndTurningItOnIsSilent) {
  OpenMenu();
  Open("SettingPopup");
  const std::string off = std::string(kSettings) + "SoundOff", on = std::string(kSettings) + "SoundOn";
  EXPECT_TRUE(Selected(on));
  EXPECT_FALSE(Selected(off));
  Tap(on);  // the selected choice does not react
  EXPECT_TRUE(DataGameManager::Instance().GetSound());

  Tap(off);
  EXPECT_FALSE(DataGameManager::Instance().GetSound());
  // The count covers both taps since Open: the one on the already selected SoundOn added nothing,
  // the one on SoundOff added the click.
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(Selected(off));
  EXPECT_FALSE(Selected(on));

  Tap(on);
  EXPECT_TRUE(DataGameManager::Instance().GetSound());
  // Nothing cleared the sounds in between, so a total still at 1 means that turning sound on made
  // no click.
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(Selected(on));
}

TEST_F(PopupsTest, ChoosingABackgroundStoresItRepaintsTheMenuAndMarksItsButton) {
  OpenMenu();
  Open("SettingPopup");
  // The stored index starts at 0, so in the order 2, 1, 3, 0 each tap picks a background other
  // than the current one. That gives one click per tap and the total of 4 below.
  for (int index : {2, 1, 3, 0}) {
    Tap(std::string(kSettings) + "Backgrounds/Background" + std::to_string(index));
    EXPECT_EQ(DataGameManager::Instance().GetBackGround(), index);
    EXPECT_EQ(Find("Canvas/Background").sprite(), "background_" + std::to_string(index));
    // The marks are exclusive: after choosing 2, buttons 0, 1 and 3 must have lost theirs.
    for (int other = 0; other < 4; ++other) {
      EXPECT_EQ(Selected(std::string(kSettings) + "Backgrounds/Background" + std::to_string(other)), other == index);
    }
  }
  EXPECT_EQ(Clicks(), 4);
}

// A settings popup with distinct pictures per orientation, on a screen of the given size.
constexpr const char* kBench = R"({"name": "Bench", "objects": [{"name": "Canvas", "canvas": true, "children": [
  {"name": "Background", "sprite": "p0"},
  {"name": "SettingPopup", "stretch": true, "controllers": [
    {"type": "PrefabInstance", "params": {"prefab": "SettingPopup"}},
    {"type": "Setting", "params": {
      "portraitSprites": ["p0", "p1", "p2", "p3"], "landscapeSprites": ["l0", "l1", "l2", "l3"],
      "backgroundButtons": ["Window/Panel/Backgrounds/Background0", "Window/Panel/Backgrounds/Background1",
                            "Window/Panel/Backgrounds/Background2", "Window/Panel/Backgrounds/Background3"],
      "soundButtons": ["Window/Panel/SoundOff", "Window/Panel/SoundOn"]}}]}]}]})";

// picture is the sprite expected on the Background object after background 2 is chosen on a screen
// of this size.
struct ScreenCase {
  int width, height;
  const char* picture;
};

class SettingOnScreen : public PopupsTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The size has to go through the constructor because the driver is built with it. GetParam() can
  // be used here since GoogleTest sets the parameter before it constructs the fixture.
  SettingOnScreen() : PopupsTest(GetParam().width, GetParam().height) {}
};

TEST_P(SettingOnScreen, ASquareScreenCountsAsLandscapeForTheBackgroundPicture) {
  Engine().scenes().add("Bench", *eng::parseSceneDocument(kBench));
  Engine().loadScene("Bench");
  driver.step(1.0f / 60);
  // Called directly, without a tap. Index 2 is the third entry of either sprite list, so the
  // result is p2 or l2 and shows which list was used.
  Find("Canvas/SettingPopup").getComponent<SettingPopupBase>()->ChangeBG(2);
  EXPECT_EQ(Find("Canvas/Background").sprite(), GetParam().picture);
  EXPECT_EQ(DataGameManager::Instance().GetBackGround(), 2);
}

// 720x1280 is taller than wide and takes the portrait picture. 900x900 takes the landscape one, so
// portrait requires a height strictly greater than the width.
INSTANTIATE_TEST_SUITE_P(Screens, SettingOnScreen,
                         ::testing::Values(ScreenCase{720, 1280, "p2"}, ScreenCase{900, 900, "l2"},
                                           ScreenCase{1280, 720, "l2"}));

TEST_F(PopupsTest, AStoredBackgroundThatDoesNotExistShowsTheFirstOne) {
  // Stored before the menu opens, because the fallback happens while the menu comes up. The valid
  // indexes are 0 to 3; for 7 both the picture and the marked button fall back to 0.
  DataGameManager::Instance().SetBackGround(7);
  OpenMenu();
  EXPECT_EQ(Find("Canvas/Background").sprite(), "background_0");
  EXPECT_TRUE(Selected(std::string(kSettings) + "Backgrounds/Background0"));
  EXPECT_TRUE(logs.contains("Settings: background 7 does not exist; showing background 0"));
}

// Theme ----------------------------------------------------------------------------------------

TEST_F(PopupsTest, TheStoredCardBackIsMarkedAndAChoiceIsStoredAndMarked) {
  DataGameManager::Instance().SetCardBack(2);
  OpenMenu();
  const std::string backs = "Canvas/ThemePopup/Window/Panel/Backs/Back";
  // Checked before ThemePopup has been shown: the mark must already be set once the menu is
  // loaded.
  EXPECT_TRUE(Selected(backs + "2"));
  Open("ThemePopup");
  Tap(backs + "4");
  EXPECT_EQ(DataGameManager::Instance().GetCardBack(), 4);
  EXPECT_EQ(Clicks(), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Selected(backs + std::to_string(i)), i == 4) << i;
}

// Rating ---------------------------------------------------------------------------------------

struct RatingCase {
  const char* button;
  bool opensStore;
};

class RatingButtons : public PopupsTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingButtons, EveryButtonClosesAndOnlyRateOpensTheStore) {
  OpenMenu();
  Open("RatingPopup");
  Tap(std::string("Canvas/RatingPopup/Window/Panel/") + GetParam().button);
  // Closing is animated and IsOpen reads the scales, so time must pass before the popup is
  // checked.
  driver.advance(0.5);
  EXPECT_FALSE(IsOpen("RatingPopup"));
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_EQ(Clicks(), 1);
  // The whole list is compared, so opening the link twice fails as well. kRateLink has to equal
  // the rating link that ResetSettings installs.
  const auto expected = GetParam().opensStore ? std::vector<std::string>{kRateLink} : std::vector<std::string>{};
  EXPECT_EQ(driver.device().openedUrls(), expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RatingButtons,
                         ::testing::Values(RatingCase{"Rate", true}, RatingCase{"Later", false},
                                           RatingCase{"Close", false}));

TEST_F(PopupsTest, WithoutARatingAddressRateOnlyCloses) {
  // Replaces the fixture's settings with ones that lack the rating link. It must happen before the
  // tap; the next fixture installs the full settings again.
  CORE::AppSettings::Install(CORE::AppSettings::Parse(R"({"ApplicationIdentifier":"org.test.shell"})", "test"));
  OpenMenu();
  Open("RatingPopup");
  Tap("Canvas/RatingPopup/Window/Panel/Rate");
  EXPECT_TRUE(driver.device().openedUrls().empty());
  EXPECT_TRUE(logs.contains("No rating address is configured"));
  // No time has passed since the tap, so the popup leaves the list when closing begins, not when
  // the animation ends.
  EXPECT_EQ(OpenPopups(), 0u);
}

// Leaderboard ----------------------------------------------------------------------------------

class FakeLeaderBoard : public LeaderBoardService {
 public:
  bool signedIn = false;
  bool signInSucceeds = false;
  std::vector<std::string> calls;

  bool IsSignedIn() override { return signedIn; }
  // Answers at once, inside the call, so the whole sequence is recorded by the time the tap
  // returns. signedIn is updated before done runs, so a callback that asks IsSignedIn() sees the
  // new state.
  void SignIn(std::function<void(bool)> done) override {
    calls.push_back("sign in");
    signedIn = signInSucceeds;
    done(signInSucceeds);
  }
  void SubmitScore(Game game) override { calls.push_back(game == Game::SOLITAIRE ? "submit klondike" : "submit spider"); }
  void ShowLeaderBoards() override { calls.push_back("show"); }
};

using Calls = std::vector<std::string>;

// The first two fields configure the fake; the last two are the exact call sequence and the popup
// state expected after one tap on the menu button.
struct LeaderCase {
  bool signedIn, signInSucceeds;
  Calls calls;
  bool popupOpen;
};

class LeaderBoardButton : public PopupsTest, public ::testing::WithParamInterface<LeaderCase> {
 protected:
  void SetUp() override { LeaderBoardService::SetCurrent(&service); }
  // Runs before the service member is destroyed, so no later test can reach a dead fake through
  // the current pointer.
  void TearDown() override { LeaderBoardService::SetCurrent(nullptr); }
  FakeLeaderBoard service;
};

TEST_P(LeaderBoardButton, SubmitsBothGamesAndShowsTheBoardsOrTheSignInFailure) {
  const LeaderCase c = GetParam();
  service.signedIn = c.signedIn;
  service.signInSucceeds = c.signInSucceeds;
  OpenMenu();
  Tap("Canvas/ButtonStrip/LeaderBoard");
  driver.advance(0.5);
  EXPECT_EQ(service.calls, c.calls);
  EXPECT_EQ(IsOpen("LeaderBoardPopup"), c.popupOpen);
}

// A signed-in player skips the sign-in and goes straight to both submits and the boards. A
// successful sign-in continues with the same three calls. A failed one stops there, submits
// nothing and opens the popup.
INSTANTIATE_TEST_SUITE_P(
    SignIn, LeaderBoardButton,
    ::testing::Values(LeaderCase{true, false, {"submit klondike", "submit spider", "show"}, false},
                      LeaderCase{false, true, {"sign in", "submit klondike", "submit spider", "show"}, false},
                      LeaderCase{false, false, {"sign in"}, true}));

// With no service installed the button ends in the same popup as a refused sign-in, and the log
// line tells the two apart.
TEST_F(PopupsTest, WithoutALeaderboardServiceTheButtonShowsTheSignInFailure) {
  OpenMenu();
  Tap("Canvas/ButtonStrip/LeaderBoard");
  driver.advance(0.5);
  EXPECT_TRUE(IsOpen("LeaderBoardPopup"));
  EXPECT_TRUE(logs.contains("No leaderboard service"));
}

TEST_F(PopupsTest, TryAgainKeepsThePopupOpenAndCountedOnce) {
  FakeLeaderBoard service;
  LeaderBoardService::SetCurrent(&service);
  OpenMenu();
  Open("LeaderBoardPopup");
  Tap("Canvas/LeaderBoardPopup/Window/Panel/TryAgain");  // fails again
  EXPECT_EQ(service.calls, (Calls{"sign in"}));
  // Showing an open popup again would add a second entry to the list, so a failed retry must leave
  // the count at 1.
  EXPECT_EQ(OpenPopups(), 1u);
  service.signInSucceeds = true;
  Tap("Canvas/LeaderBoardPopup/Window/Panel/TryAgain");
  // The calls accumulate, so the first entry is the failed attempt. A successful retry goes
  // straight to the boards and, unlike the menu button, submits no scores.
  EXPECT_EQ(service.calls, (Calls{"sign in", "sign in", "show"}));
  driver.advance(0.5);
  EXPECT_TRUE(IsOpen("LeaderBoardPopup"));
  Tap("Canvas/LeaderBoardPopup/Window/Panel/Close");
  driver.advance(0.5);
  EXPECT_EQ(OpenPopups(), 0u);
  driver.pressBack();  // the back key still finds no popup open and offers the exit
  driver.advance(0.5);
  EXPECT_TRUE(IsOpen("ExitPopup"));
  LeaderBoardService::SetCurrent(nullptr);
}

// The list of open popups ----------------------------------------------------------------------

TEST_F(PopupsTest, ClosingWithNoPopupOpenIsLoggedAndChangesNothing) {
  OpenMenu();
  PopupManager::Instance()->ClosePopup();
  // The message is matched in Vietnamese, exactly as it is logged, so rewording it breaks this
  // test.
  EXPECT_TRUE(logs.contains("Lỗi rồi không có popup đang mở"));
  EXPECT_EQ(OpenPopups(), 0u);
  // The manager must outlive scene changes, hence the check that its object is persistent.
  EXPECT_EQ(PopupManager::Instance()->object().name(), "PopupManager");
  EXPECT_TRUE(PopupManager::Instance()->object().persistent());
}

TEST_F(PopupsTest, HidingAHiddenPopupClicksButLeavesTheListAlone) {
  OpenMenu();
  Open("RatingPopup");
  // ExitPopup was never shown, so it has no entry. If hiding it removed one regardless,
  // RatingPopup would be open but no longer counted.
  Popup("ExitPopup")->Show(false);
  EXPECT_EQ(OpenPopups(), 1u);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(IsOpen("RatingPopup"));
}

TEST_F(PopupsTest, ClosingRemovesTheOldestEntryAndClearingHidesNothing) {
  OpenMenu();
  Open("SettingPopup");
  Open("ThemePopup");
  Popup("ThemePopup")->Show(false);
  driver.advance(0.5);
  EXPECT_EQ(OpenPopups(), 1u);
  // Clearing only empties the list. SettingPopup stays on screen although it is no longer counted.
  PopupManager::Instance()->ClearAllPopupShowing();
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_TRUE(IsOpen("SettingPopup"));
}

TEST_F(PopupsTest, AClosingPopupCannotBeClosedTwiceByASecondTap) {
  OpenMenu();
  Open("SettingPopup");
  Open("RatingPopup");
  Tap("Canvas/RatingPopup/Window/Panel/Close");
  Tap("Canvas/RatingPopup/Window/Panel/Close");  // while it shrinks
  driver.advance(0.5);
  // Had the second tap been accepted, it would have taken SettingPopup's entry too, leaving 0
  // popups and 2 clicks.
  EXPECT_EQ(OpenPopups(), 1u);
  EXPECT_EQ(Clicks(), 1);
  Open("RatingPopup");  // its buttons work again once it is shown
  Tap("Canvas/RatingPopup/Window/Panel/Later");
  driver.advance(0.5);
  EXPECT_EQ(OpenPopups(), 1u);
  EXPECT_FALSE(IsOpen("RatingPopup"));
}

TEST_F(PopupsTest, APopupShownTwiceIsClosedByTheBackKeyWithTheListEmpty) {
  OpenMenu();
  // Show adds an entry on each call without looking for an existing one, so a single popup is
  // counted twice here.
  Popup("ThemePopup")->Show(true);
  Popup("ThemePopup")->Show(true);
  driver.advance(0.5);
  EXPECT_EQ(OpenPopups(), 2u);
  driver.pressBack();
  driver.advance(0.5);
  // One back press takes the count from 2 to 0. A leftover entry would report a popup that is no
  // longer on screen.
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_FALSE(IsOpen("ThemePopup"));
}

TEST_F(PopupsTest, PopupsOfALeftSceneDropOutOfTheList) {
  OpenMenu();
  Open("SettingPopup");
  // SettingPopup is left open on purpose: its entry has to go with the scene, although nobody
  // closed it.
  Engine().loadScene(kPlayScene);
  driver.step(1.0f / 60);
  EXPECT_FALSE(PopupManager::Instance()->ContainPopupShowing());
  PopupManager::Instance()->CloseAllPopupShowing();  // nothing left to hide, nothing to crash on
  EXPECT_EQ(OpenPopups(), 0u);
}

}  // namespace
}  // namespace VOK
