/*
 * Checks the bottom panel, the side menu and the popups opened from it, in portrait and in
 * landscape. In portrait the panel stays in view; in landscape it starts hidden, slides in on
 * request and leaves after ten idle seconds or when the player touches the cards. The tests tap
 * named parts of the scene, advance the clock and compare the panel's position with the two places
 * the panel itself reports.
 */
#include <cmath>
#include <string>
#include <vector>

#include "shell/PopupBase.h"
#include "shell/PopupManager.h"
#include "solitaire_play/SOLExit.h"
#include "solitaire_play/SOLMenu.h"
#include "solitaire_play/SOLPaneBot.h"
#include "solitaire_play/SOLSetting.h"
#include "solitaire_play/SOLTheme.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLPanelTest : public SOLScreenTest {
 protected:
  SOLPaneBot& PaneBot() const { return *Engine().findComponent<SOLPaneBot>(); }
  SOLMenu& Menu() const { return *Engine().findComponent<SOLMenu>(); }
  eng::SceneObject& Part(const std::string& path) const { return *Manager().object().find(path); }
  bool PanelAt(bool outOfView) const {
    const eng::Vec2 at = PaneBot().GetPane()->localPosition();
    const eng::Vec2 want = PaneBot().GetPositionStay(outOfView);
    return std::abs(at.x - want.x) < 0.01f && std::abs(at.y - want.y) < 0.01f;
  }
  // In view, resting on the bottom edge of the screen (and nowhere in between).
  bool PanelInView() const {
    // A panel caught in mid-slide is not in view either, so a plain false could pass for hidden.
    // This check makes such a stop fail in its own right.
    EXPECT_TRUE(PanelAt(false) || PanelAt(true)) << "the panel stopped between its two places";
    return PanelAt(false);
  }
};

enum class Step { Toggle, Background, Stock, CardTap, Restart };
// One input and the seconds that pass after it. The idle time is part of the case, since it
// decides whether the ten-second limit is reached.
struct Action {
  Step step;
  double idleAfter;
};

struct PanelCase {
  const char* name;
  bool landscape;
  std::vector<Action> actions;
  bool inView;
};

class SOLPanelCaseTest : public SOLPanelTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  void Do(Step step) {
    switch (step) {
      case Step::Toggle: driver->tap(Part("PaneToggle")); break;
      case Step::Background: driver->tap(Part("BGButton")); break;
      case Step::Stock: PressStock(); break;
      case Step::CardTap: Tap(*Top(SOLColumnStay::Seven)); break;
      // Calls the manager's hook directly, so the countdown restarts without any tap that could
      // move the panel by itself.
      case Step::Restart: Manager().Hooks.PaneBotRestart(); break;
    }
  }
};

TEST_P(SOLPanelCaseTest, PanelPlace) {
  const PanelCase& c = GetParam();
  Launch(SOLRules::OneCard, 0, c.landscape ? 1280 : 720, c.landscape ? 720 : 1280);
  Settle(0.3);
  for (const Action& action : c.actions) {
    Do(action.step);
    driver->advance(action.idleAfter);
  }
  EXPECT_EQ(PanelInView(), c.inView);
}

// The times lie close to the ten-second limit: 9.9 keeps the panel and 10.25 hides it. A restart
// at 8.0 followed by 9.5 ends 17.5 seconds after the toggle, so the panel can be in view only if
// the count began again.
INSTANTIATE_TEST_SUITE_P(
    Cases, SOLPanelCaseTest,
    ::testing::Values(
        PanelCase{"PortraitStaysWithoutInput", false, {{Step::Restart, 25.0}}, true},
        PanelCase{"PortraitStaysOnStockPress", false, {{Step::Stock, 0.5}}, true},
        PanelCase{"PortraitStaysOnCardTap", false, {{Step::CardTap, 0.5}}, true},
        PanelCase{"PortraitIgnoresTheToggle", false, {{Step::Background, 0.5}}, true},
        PanelCase{"LandscapeStartsOutOfView", true, {}, false},
        PanelCase{"LandscapeToggleBringsItIn", true, {{Step::Toggle, 0.3}}, true},
        PanelCase{"LandscapeBoardAreaBringsItIn", true, {{Step::Background, 0.3}}, true},
        PanelCase{"LandscapeToggleTwiceTakesItOut", true, {{Step::Toggle, 0.3}, {Step::Toggle, 0.3}}, false},
        PanelCase{"LandscapeStaysForTenSeconds", true, {{Step::Toggle, 9.9}}, true},
        PanelCase{"LandscapeHidesAfterTenSeconds", true, {{Step::Toggle, 10.25}}, false},
        PanelCase{"LandscapeHidesOnStockPress", true, {{Step::Toggle, 0.3}, {Step::Stock, 0.3}}, false},
        PanelCase{"LandscapeHidesOnCardTap", true, {{Step::Toggle, 0.3}, {Step::CardTap, 0.3}}, false},
        PanelCase{"LandscapeRestartGivesTenMore", true, {{Step::Toggle, 8.0}, {Step::Restart, 9.5}}, true},
        PanelCase{"LandscapeRestartThenHides", true, {{Step::Toggle, 8.0}, {Step::Restart, 10.25}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SOLPanelTest, TurningTheScreenPutsThePanelWhereTheOrientationWantsIt) {
  Launch();
  Settle(0.3);
  EXPECT_TRUE(PanelInView());
  driver->resize(1280, 720);
  Settle(0.3);
  EXPECT_FALSE(PanelInView());
  EXPECT_TRUE(Part("PaneToggle").activeInHierarchy());
  driver->tap(Part("PaneToggle"));
  Settle(0.3);
  EXPECT_TRUE(PanelInView());
  driver->resize(720, 1280);
  // Twice the landscape limit: a countdown left over from before the turn would have hidden the
  // panel by now.
  Settle(20.0);
  EXPECT_TRUE(PanelInView());
  EXPECT_FALSE(Part("PaneToggle").activeInHierarchy());
}

TEST_F(SOLPanelTest, ToggleClicksOnlyInLandscape) {
  Launch(SOLRules::OneCard, 0, 1280, 720);
  driver->audio().clear();
  driver->tap(Part("PaneToggle"));
  EXPECT_EQ(CountSound("ButtonClick"), 1);
  driver->resize(720, 1280);
  Settle(0.3);
  driver->audio().clear();
  // The toggle is inactive in portrait, so the board area, which also brings the panel in when in
  // landscape, is tapped instead.
  driver->tap(Part("BGButton"));
  EXPECT_EQ(CountSound("ButtonClick"), 0);
}

TEST_F(SOLPanelTest, MenuButtonSlidesTheSideMenuInAndOut) {
  Launch();
  eng::SceneObject& menu = *Menu().GetMenu();
  // Remembered so that closing can be checked against the exact starting place, not just against
  // being off screen.
  const float out = menu.worldRect().min().x;
  EXPECT_GE(out, Engine().view().worldSize().x / 2) << "the side menu starts beyond the right edge";
  driver->tap(Part("PaneBot/Menu"));
  Settle(0.3);
  EXPECT_TRUE(Menu().IsSlide);
  EXPECT_LE(menu.worldRect().max().x, Engine().view().worldSize().x / 2) << "slid in, it lies on screen";
  driver->tap(Part("PaneBot/Menu"));
  Settle(0.3);
  EXPECT_FALSE(Menu().IsSlide);
  EXPECT_FLOAT_EQ(menu.worldRect().min().x, out);
  driver->tap(Part("PaneBot/Menu"));
  Settle(0.3);
  driver->tap(Part("SideMenuShade"));
  Settle(0.3);
  EXPECT_FALSE(Menu().IsSlide) << "a tap beside the menu closes it";
}

// Each entry closes the menu and opens its popup.
struct EntryCase {
  const char* entry;
  // The name of an object under SOLPopups, except for "NEW GAME", which is the title passed to the
  // message hook.
  const char* popup;
};

class SOLMenuEntryTest : public SOLPanelTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SOLMenuEntryTest, EntryOpensItsPopup) {
  Launch();
  std::string message;
  // Replaces the real message board, so the Rules entry only records its title. The hook holds a
  // reference to the local string and must not be called after the test ends.
  Manager().Hooks.ShowMessage = [&](const std::string& title) { message = title; };
  driver->tap(Part("PaneBot/Menu"));
  Settle(0.3);
  driver->tap(Part(std::string("SideMenu/") + GetParam().entry));
  Settle(0.5);
  EXPECT_FALSE(Menu().IsSlide);
  const std::string popup = GetParam().popup;
  if (popup == "NEW GAME") {
    EXPECT_EQ(message, "NEW GAME");
    return;
  }
  // The popups hang beside the manager's object, so the search starts from its parent.
  auto* open = Manager().object().parent()->find("SOLPopups/" + popup);
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(open->getComponent<PopupBase>()->IsHidden());
  EXPECT_EQ(PopupManager::Instance()->CountPopupShowing(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Entries, SOLMenuEntryTest,
                         ::testing::Values(EntryCase{"Settings", "SettingPopup"}, EntryCase{"Theme", "ThemePopup"},
                                           EntryCase{"Home", "ExitPopup"}, EntryCase{"Rules", "NEW GAME"}),
                         [](const auto& info) { return std::string(info.param.entry); });

TEST_F(SOLPanelTest, OpeningTheSettingsGivesThePanelItsFullTime) {
  Launch(SOLRules::OneCard, 0, 1280, 720);
  driver->tap(Part("PaneToggle"));
  driver->advance(8.0);
  // Opened at 8 seconds, the settings restart the count. The panel is still there 9.5 seconds
  // later and gone at 10.25.
  Engine().findComponent<SOLSetting>()->Show(true);
  driver->advance(9.5);
  EXPECT_TRUE(PanelInView());
  driver->advance(0.75);
  EXPECT_FALSE(PanelInView());
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
