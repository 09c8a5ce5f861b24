/*
 * Starts a solution replay on the Klondike screen, leaves it in one of several ways and checks
 * that the game reached afterwards is an ordinary one that waits for the player. Each way is a
 * free function held in a LeaveCase, which works the fixture through its public helpers. Ways that
 * end in the menu scene go back through its Klondike button, while the others deal again on the
 * same screen.
 */
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/FlashPage.h"
#include "shell/PopupManager.h"
#include "solitaire_play/SOLExit.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

eng::SceneDocument MenuDocument() {
  std::ifstream file(std::string(CARDOLIA_SOURCE_DIR) + "/content/mainmenu/scenes/MainMenu.json");
  std::stringstream text;
  text << file.rdbuf();
  // Text that does not parse gives an empty scene, which shows up later as a path that TapPath
  // cannot find.
  return eng::parseSceneDocument(text.str()).value_or(eng::SceneDocument{});
}

// Declared ahead because LeaveCase names the fixture in its function type, while the fixture needs
// the complete LeaveCase as its parameter.
class SOLGameChoiceTest;

// A way out of a running solution replay, and where it must lead.
struct LeaveCase {
  const char* name;
  std::function<void(SOLGameChoiceTest&)> leave;
  bool viaMenu;  // the menu is shown and Klondike chosen there again
};

// The Klondike screen with the real menu scene beside it, so that HOME and YES lead to the menu
// and its Klondike button back to the screen.
class SOLGameChoiceTest : public SOLFeatureTest, public ::testing::WithParamInterface<LeaveCase> {
 public:
  using SOLFeatureTest::driver;
  using SOLFeatureTest::Engine;
  using SOLFeatureTest::Manager;
  using SOLFeatureTest::OutOfMove;
  using SOLFeatureTest::Settle;

  void TapPath(const std::string& path) {
    eng::SceneObject* found = Engine().find(path);
    // A failed assertion returns from this helper only; the caller carries on with its next step.
    ASSERT_NE(found, nullptr) << path;
    driver->tap(*found);
  }
  void Yes() {
    // Gives the exit dialog time to open before its button is tapped.
    Settle(0.6);
    SOLExit* exit = Engine().findComponent<SOLExit>();
    ASSERT_NE(exit, nullptr);
    driver->tap(*exit->object().find("Window/Panel/Yes"));
    driver->step(0.05f);
  }

 protected:
  // The scene names are static and outlive the test, so they are saved here and put back in
  // TearDown for the tests that follow.
  void SetUp() override {
    savedMenu = FlashPage::SceneMenu;
    savedPlay = FlashPage::ScenePlay;
    FlashPage::SceneMenu = "MainMenu";
    FlashPage::ScenePlay = "GamePlay";
  }
  void TearDown() override {
    FlashPage::SceneMenu = savedMenu;
    FlashPage::ScenePlay = savedPlay;
  }
  std::string savedMenu, savedPlay;
};

void Home(SOLGameChoiceTest& t) {
  t.TapPath("MainCanvas/Solitaire/SOLGame/PaneBot/Menu");
  t.Settle(0.5);
  t.TapPath("MainCanvas/Solitaire/SOLGame/SideMenu/Home");
  t.Yes();
}

void Back(SOLGameChoiceTest& t) {
  // The key is held for one step so that a frame sees it down, then released before the dialog is
  // answered.
  t.Engine().input().backDown();
  t.driver->step(0.05f);
  t.Engine().input().backUp();
  t.Yes();
}

void NewDeal(SOLGameChoiceTest& t) {
  t.TapPath("MainCanvas/Solitaire/SOLGame/PaneBot/NewGame");
  t.driver->step(0.05f);
}

void RuleChoice(SOLGameChoiceTest& t) {
  t.TapPath("MainCanvas/Solitaire/SOLGame/PaneBot/Menu");
  t.Settle(0.5);
  t.TapPath("MainCanvas/Solitaire/SOLGame/SideMenu/Rules");
  t.Settle(0.5);
  // Picks draw one, the rule already being played, so the game dealt after the replay keeps the
  // same rule.
  t.driver->tap(*t.OutOfMove().object().find("Window/Panel/Draw1"));
  t.driver->step(0.05f);
}

TEST_P(SOLGameChoiceTest, AReplayLeftBehindDoesNotComeBack) {
  const LeaveCase& c = GetParam();
  eng::ScopedLogCapture quiet;  // the menu's web and leaderboard parts are not built here
  MakeData(SOLRules::OneCard, 0);
  Data().NewGame();
  Launch(SOLRules::OneCard, 0);
  // Added before the way out is taken, since HOME and YES load the menu by this name.
  Engine().scenes().add("MainMenu", MenuDocument());
  OutOfMove().DoExampleSolution();
  driver->advance(3.0, 0.1f);
  // These two guard the test itself: if no replay were running with steps made, the checks after
  // leaving would pass without proving anything.
  ASSERT_TRUE(Manager().IsAutoPlay());
  ASSERT_GT(Manager().GetCountStep(), 0) << "the replay has begun";
  c.leave(*this);
  if (c.viaMenu) {
    ASSERT_EQ(Engine().sceneName(), "MainMenu");
    Settle(2.0);
    TapPath("Canvas/Games/Portrait/Klondike/Play");
    driver->step(0.05f);
  }
  driver->step(0.05f);
  ASSERT_EQ(Engine().sceneName(), "GamePlay");
  // Twice as long as the replay was given to get under way, so one that came back would have made
  // steps by now.
  Settle(6.0);
  EXPECT_FALSE(Manager().IsAutoPlay()) << c.name;
  EXPECT_FALSE(Data().GetAutoPlay()) << c.name;
  EXPECT_EQ(Engine().time().timeScale(), 1.0f) << c.name;
  EXPECT_EQ(Manager().GetCountStep(), 0) << c.name << ": nothing plays by itself";
  EXPECT_FALSE(Manager().IsBoardLocked()) << c.name;
  EXPECT_NE(Manager().object().find("Header/Score/Value")->text()->value(), "N/A") << c.name;
  EXPECT_EQ(Records(), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ways, SOLGameChoiceTest,
                         ::testing::Values(LeaveCase{"HomeThenKlondike", Home, true},
                                           LeaveCase{"BackKeyThenKlondike", Back, true},
                                           LeaveCase{"NewDuringTheReplay", NewDeal, false},
                                           LeaveCase{"RuleChoiceDuringTheReplay", RuleChoice, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VOK::SOLITAIRE::test
