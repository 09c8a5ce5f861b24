/*
 * Tests the popups of the headless Klondike screen: card back, background, sound, leaving and
 * rating. A test opens a popup directly or through a key press or a saved win count, taps its
 * buttons by path, and reads the outcome from the drawn sprites and the stored settings. Some
 * settings belong to the Klondike data and others to the app-wide DataGameManager, and several
 * tests check which of the two a choice reaches. A relaunch then shows whether the choice was
 * kept.
 */
#include <string>

#include "engine/scene/SceneDocument.h"
#include "shell/ButtonMark.h"
#include "shell/DataGameManager.h"
#include "shell/FlashPage.h"
#include "shell/GameConfig.h"
#include "shell/PopupManager.h"
#include "solitaire_play/SOLExit.h"
#include "solitaire_play/SOLMenu.h"
#include "solitaire_play/SOLRating.h"
#include "solitaire_play/SOLSetting.h"
#include "solitaire_play/SOLTheme.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLPopupTest : public SOLScreenTest {
 protected:
  // The app-wide settings outlive a test; the next one starts from the defaults again.
  void TearDown() override {
    DataGameManager& settings = DataGameManager::Instance();
    settings.SetCardBack(0);
    settings.SetBackGround(0);
    settings.SetSound(true);
  }
  // The popup belongs to the current screen, so tests ask for it again after a Relaunch instead of
  // keeping the reference.
  template <class Popup>
  Popup& Get() const {
    return *Engine().findComponent<Popup>();
  }
  eng::SceneObject& In(const PopupBase& popup, const std::string& path) const { return *popup.object().find(path); }
  bool IsOpen(const PopupBase& popup) const { return !popup.IsHidden(); }
  // Shows the popup without going through the menu, then waits half a second so that it can take
  // taps.
  void Open(PopupBase& popup) {
    popup.Show(true);
    Settle(0.5);
  }
  // Every face-down card of the tableau shows this picture.
  bool FaceDownShow(const std::string& sprite) const {
    // Counted so that a tableau without face-down cards gives false; otherwise the check would
    // pass with nothing compared.
    int faceDown = 0;
    for (const auto& column : Manager().CardStay)
      for (const eng::SceneObject* card : column) {
        // A flipped card is face up and shows its own face, so its sprite says nothing about the
        // back.
        if (Manager().ObjectIsFlip(card)) continue;
        ++faceDown;
        if (card->sprite() != sprite) return false;
      }
    return faceDown > 0;
  }
};

class SOLCardBackTest : public SOLPopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(SOLCardBackTest, ChoiceReskinsTheBoardAndIsKeptForKlondikeOnly) {
  const int index = GetParam();
  const std::string sprite = "back_" + std::to_string(index);
  // Read before the choice, because the test must show that the menu's separate setting did not
  // move.
  const int menuBack = DataGameManager::Instance().GetCardBack();
  Launch();
  SOLTheme& theme = Get<SOLTheme>();
  Open(theme);
  driver->tap(In(theme, "Window/Panel/Backs/Back" + std::to_string(index)));
  // The deck button is checked apart from the tableau cards: it is an object of its own that also
  // wears the back.
  EXPECT_EQ(DeckUI().GetDeckButton()->sprite(), sprite);
  EXPECT_TRUE(FaceDownShow(sprite));
  EXPECT_TRUE(ButtonMark::IsSelected(In(theme, "Window/Panel/Backs/Back" + std::to_string(index))));
  EXPECT_EQ(Data().GetCardBack(), index);
  EXPECT_EQ(DataGameManager::Instance().GetCardBack(), menuBack) << "the menu's card back is its own";
  Relaunch();
  Settle();
  EXPECT_EQ(DeckUI().GetDeckButton()->sprite(), sprite);
  EXPECT_TRUE(FaceDownShow(sprite));
  // The mark must come from the stored choice here, since the popup of the new screen has not been
  // tapped.
  EXPECT_TRUE(ButtonMark::IsSelected(In(Get<SOLTheme>(), "Window/Panel/Backs/Back" + std::to_string(index))));
}

// Back 0 is left out: it is what the board shows without a choice, so picking it would prove
// nothing.
INSTANTIATE_TEST_SUITE_P(Backs, SOLCardBackTest, ::testing::Values(1, 2, 3, 4));

TEST_F(SOLPopupTest, MenuCardBackDoesNotReachTheBoard) {
  MakeData();
  // Set before the screen starts, so a screen that read the menu's setting would come up with
  // back_3 instead of its own back_0.
  DataGameManager::Instance().SetCardBack(3);
  Launch();
  EXPECT_EQ(DeckUI().GetDeckButton()->sprite(), "back_0");
  EXPECT_TRUE(FaceDownShow("back_0"));
}

// The size goes with the choice so that both orientations are covered; the test ends by swapping
// width and height, so a 720 by 1280 case finishes at 1280 by 720.
struct BackgroundCase {
  int index;
  int width, height;
};

class SOLBackgroundTest : public SOLPopupTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(SOLBackgroundTest, ChoicePaintsTheTableAndIsSharedWithTheMenu) {
  const BackgroundCase& c = GetParam();
  const std::string sprite = "background_" + std::to_string(c.index);
  Launch(SOLRules::OneCard, 0, c.width, c.height);
  SOLSetting& setting = Get<SOLSetting>();
  Open(setting);
  driver->tap(In(setting, "Window/Panel/Backgrounds/Background" + std::to_string(c.index)));
  EXPECT_EQ(Engine().find("MainCanvas/Background")->sprite(), sprite);
  EXPECT_EQ(DataGameManager::Instance().GetBackGround(), c.index);
  Relaunch(c.width, c.height);
  // Unlike the card back, the background is one value for both sides: set through the popup, it is
  // read back through the Klondike data as well as through DataGameManager.
  EXPECT_EQ(Data().GetBackGround(), c.index) << "one stored key for the menu and the games";
  EXPECT_EQ(Engine().find("MainCanvas/Background")->sprite(), sprite);
  driver->resize(c.height, c.width);
  EXPECT_EQ(Engine().find("MainCanvas/Background")->sprite(), sprite) << "turning the device keeps the table";
}

INSTANTIATE_TEST_SUITE_P(Tables, SOLBackgroundTest,
                         ::testing::Values(BackgroundCase{1, 720, 1280}, BackgroundCase{2, 1280, 720},
                                           BackgroundCase{3, 720, 1280}, BackgroundCase{0, 1280, 720}));

TEST_F(SOLPopupTest, SoundButtonsToggleTheSettingWithOneClickGoingOff) {
  Launch();
  SOLSetting& setting = Get<SOLSetting>();
  Open(setting);
  // Cleared before each tap, so the count belongs to that tap alone.
  driver->audio().clear();
  driver->tap(In(setting, "Window/Panel/SoundOff"));
  EXPECT_FALSE(DataGameManager::Instance().GetSound());
  // The click follows the setting as it was before the tap: going off is still heard once, and
  // coming on is silent.
  EXPECT_EQ(CountSound("ButtonClick"), 1);
  EXPECT_TRUE(ButtonMark::IsSelected(In(setting, "Window/Panel/SoundOff")));
  driver->audio().clear();
  driver->tap(In(setting, "Window/Panel/SoundOn"));
  EXPECT_TRUE(DataGameManager::Instance().GetSound());
  EXPECT_EQ(CountSound("ButtonClick"), 0);
  EXPECT_TRUE(ButtonMark::IsSelected(In(setting, "Window/Panel/SoundOn")));
}

class SOLExitTest : public SOLPopupTest {
 protected:
  void SetUp() override {
    // The name of the menu scene is a static value shared by the whole program, so it is saved
    // here and restored in TearDown.
    saved = FlashPage::SceneMenu;
    FlashPage::SceneMenu = "MainMenu";
  }
  void TearDown() override {
    FlashPage::SceneMenu = saved;
    // The base class resets the app-wide settings; an override that left this call out would carry
    // them into the next test.
    SOLPopupTest::TearDown();
  }
  // Holds the back key for one frame and releases it, then waits. What the press does depends on
  // what is topmost: with the side menu out it closes the menu and no popup opens.
  void OpenWithBackKey() {
    // An empty scene under the menu's name gives Yes somewhere to go without loading the real
    // menu.
    Engine().scenes().add("MainMenu", eng::SceneDocument{"MainMenu", {}});
    Engine().input().backDown();
    driver->step(1.0f / 60.0f);
    Engine().input().backUp();
    Settle(0.5);
  }
  std::string saved;
};

TEST_F(SOLExitTest, BackKeyOpensItAndYesLeavesToTheMenuAtNormalSpeed) {
  Launch();
  OpenWithBackKey();
  SOLExit& exit = Get<SOLExit>();
  ASSERT_TRUE(IsOpen(exit));
  // A raised speed stands for leaving in the middle of a fast replay; starting from 1 would not
  // show that leaving resets it.
  Engine().time().setTimeScale(5.0f);
  driver->audio().clear();
  driver->tap(In(exit, "Window/Panel/Yes"));
  driver->step(1.0f / 60.0f);
  EXPECT_EQ(Engine().sceneName(), "MainMenu");
  EXPECT_FLOAT_EQ(Engine().time().timeScale(), 1.0f);
  // The popup manager must not go on counting the exit popup as open once its scene is gone, or
  // the menu would start with a popup reported as showing.
  EXPECT_FALSE(PopupManager::Instance()->ContainPopupShowing());
  EXPECT_EQ(CountSound("ButtonClick"), 1);
}

// One back press closes the topmost thing only: the side menu first, then nothing is open and the
// next press asks to leave.
TEST_F(SOLExitTest, BackKeyWithTheSideMenuOutClosesOnlyTheMenu) {
  Launch();
  SOLMenu& menu = *Engine().findComponent<SOLMenu>();
  driver->tap(*Manager().object().find("PaneBot/Menu"));
  Settle(0.5);
  // Confirms that the menu is really out; otherwise the first back press would test something
  // else.
  ASSERT_TRUE(menu.IsSlide);
  OpenWithBackKey();
  EXPECT_FALSE(menu.IsSlide);
  EXPECT_FALSE(Manager().object().find("SideMenuShade")->activeSelf());
  EXPECT_FALSE(IsOpen(Get<SOLExit>()));
  EXPECT_FALSE(PopupManager::Instance()->ContainPopupShowing());
  driver->advance(0.3);
  OpenWithBackKey();
  EXPECT_TRUE(IsOpen(Get<SOLExit>()));
  // The second press must open the exit popup and not bring the menu back.
  EXPECT_FALSE(menu.IsSlide);
}

TEST_F(SOLExitTest, NoOnlyCloses) {
  Launch();
  OpenWithBackKey();
  SOLExit& exit = Get<SOLExit>();
  driver->tap(In(exit, "Window/Panel/No"));
  Settle(0.5);
  EXPECT_FALSE(IsOpen(exit));
  EXPECT_EQ(Engine().sceneName(), "GamePlay");
  EXPECT_FALSE(PopupManager::Instance()->ContainPopupShowing());
}

// The name becomes the suffix of the generated test, so it must be unique and free of spaces.
struct RatingCase {
  const char* name;
  int wins;
  bool rated;
  bool shown;
};

class SOLRatingTest : public SOLPopupTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(SOLRatingTest, ScreenStartAsksOnlyAtThe30th35thAnd40thWin) {
  const RatingCase& c = GetParam();
  MakeData();
  // The win count has to be stored before Launch, because the request is decided while the screen
  // starts.
  io->Set(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_WIN_COUNT, c.wins, true);
  Data().SetRating(c.rated);
  Launch();
  EXPECT_EQ(IsOpen(Get<SOLRating>()), c.shown);
}

// 25 and 45 are multiples of five outside the range, 31 is inside it without being one, and the
// last case has a win count that would ask but was rated already.
INSTANTIATE_TEST_SUITE_P(Wins, SOLRatingTest,
                         ::testing::Values(RatingCase{"Win25", 25, false, false}, RatingCase{"Win30", 30, false, true},
                                           RatingCase{"Win31", 31, false, false}, RatingCase{"Win35", 35, false, true},
                                           RatingCase{"Win40", 40, false, true}, RatingCase{"Win45", 45, false, false},
                                           RatingCase{"Win30Rated", 30, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SOLPopupTest, RatingNowStopsTheRequestsForGood) {
  MakeData();
  io->Set(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_WIN_COUNT, 30, true);
  Launch();
  SOLRating& rating = Get<SOLRating>();
  ASSERT_TRUE(IsOpen(rating));
  driver->tap(In(rating, "Window/Panel/Rate"));
  Settle(0.5);
  EXPECT_FALSE(IsOpen(rating));
  EXPECT_TRUE(Data().GetRating());
  // 35 wins would ask again if the rating were not stored, so the popup staying closed is due to
  // the rating and not to the count.
  io->Set(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_WIN_COUNT, 35, true);
  Relaunch();
  EXPECT_FALSE(IsOpen(Get<SOLRating>()));
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
