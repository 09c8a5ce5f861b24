/*
 * Checks at several moments of a game that the Undo, Hint and NewGame buttons look usable exactly
 * when they take taps. Each case names a function that drives the fixture to its moment, and the
 * one parameterized test then compares both properties of every button with the expected value.
 * The functions build on one another where a moment follows from an earlier one.
 */
#include <functional>
#include <string>

#include "shell/ButtonMark.h"
#include "solitaire_play/SOLWinEffect.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

// Declared ahead because the case type refers to the fixture, while the fixture needs the complete
// case type as its parameter.
class SOLButtonLookTest;

// A moment of the game and which panel buttons take taps then.
struct LookCase {
  const char* name;
  std::function<void(SOLButtonLookTest&)> reach;
  bool undo, hint, newGame;
};

// The using declarations make inherited members public, since the functions that reach each moment
// are free functions outside the class.
class SOLButtonLookTest : public SOLFeatureTest, public ::testing::WithParamInterface<LookCase> {
 public:
  using SOLFeatureTest::driver;
  using SOLFeatureTest::Engine;
  using SOLFeatureTest::Manager;
  using SOLFeatureTest::OutOfMove;
  using SOLFeatureTest::Settle;
  using SOLFeatureTest::Tap;
  using SOLFeatureTest::Top;
  using SOLFeatureTest::Card;
  using SOLFeatureTest::Data;
  using SOLFeatureTest::Launch;
  using SOLFeatureTest::MakeData;

  // Each foundation holds ace to queen and each king lies alone in a column.
  void OpenNearWin() {
    Layout layout;
    FillFoundations(layout, "Q");
    // Column p gets the king of the suit at position p, so four taps finish the game.
    for (std::size_t p = 0; p < 4; ++p) layout.columns[p].push_back(std::string("K") + "SCDH"[p]);
    Open(layout);
  }
  void OpenMidGame() {
    Layout layout;
    layout.columns[0] = {"~5S", "KH"};
    layout.columns[1] = {"~3S", "QC"};
    layout.columns[2] = {"AD"};
    Open(layout);
  }
  // The result of the search is dereferenced at once, so the name must exist under PaneBot.
  eng::SceneObject& Button(const char* name) const { return *Manager().object().find(std::string("PaneBot/") + name); }
};

void Resumed(SOLButtonLookTest& t) { t.OpenMidGame(); }

void AfterAMove(SOLButtonLookTest& t) {
  t.OpenMidGame();
  t.Tap(*t.Card("AD"));
  // The wait lets the move finish before the buttons are looked at.
  t.Settle(0.6);
}

void TakenBack(SOLButtonLookTest& t) {
  // Starting from a single move means that one undo leaves nothing more to take back.
  AfterAMove(t);
  t.driver->tap(*t.Manager().GetUndoButton());
  t.Settle(0.6);
}

void DuringReplay(SOLButtonLookTest& t) {
  t.MakeData(SOLRules::OneCard, 0);
  t.Data().NewGame();
  t.Launch(SOLRules::OneCard, 0);
  t.OutOfMove().DoExampleSolution();
  // Three seconds in steps of 0.1 bring the replay past its first step. The assertions below
  // confirm that it has moved and is still running.
  t.driver->advance(3.0, 0.1f);
  ASSERT_TRUE(t.Manager().IsAutoPlay());
  ASSERT_GT(t.Manager().GetCountStep(), 0);
}

void AfterTheWin(SOLButtonLookTest& t) {
  t.OpenNearWin();
  for (int c = 0; c < 4; ++c) {
    t.Tap(*t.Top(static_cast<SOLColumnStay>(c)));
    t.Settle(0.5);
  }
  ASSERT_TRUE(t.Manager().IsWin());
  // Skipping the celebration lets the buttons be checked in the state after it.
  t.Engine().findComponent<SOLWinEffect>()->SkipButton();
  t.Settle(1.0);
}

TEST_P(SOLButtonLookTest, AButtonLooksDisabledExactlyWhenItTakesNoTaps) {
  const LookCase& c = GetParam();
  c.reach(*this);
  // A fatal assertion inside a reaching function only leaves that function, so the test has to
  // stop here itself.
  if (HasFatalFailure()) return;
  for (const auto& [name, takes] : {std::pair{"Undo", c.undo}, {"Hint", c.hint}, {"NewGame", c.newGame}}) {
    const eng::SceneObject& button = Button(name);
    ASSERT_NE(button.button(), nullptr) << name;
    EXPECT_EQ(button.button()->clickable(), takes) << c.name << ": " << name << " takes taps";
    // Look and behaviour are compared with the same value, so a button whose look disagrees with
    // its behaviour fails at least one check.
    EXPECT_EQ(ButtonMark::LooksUsable(button), takes) << c.name << ": " << name << " looks usable";
  }
}

// The flags are in the order undo, hint, new game. Undo is expected only after a move that still
// stands, Hint in the three moments when the player has the board, and NewGame in all of them.
INSTANTIATE_TEST_SUITE_P(Moments, SOLButtonLookTest,
                         ::testing::Values(LookCase{"Resumed", Resumed, false, true, true},
                                           LookCase{"AfterAMove", AfterAMove, true, true, true},
                                           LookCase{"TakenBack", TakenBack, false, true, true},
                                           LookCase{"DuringReplay", DuringReplay, false, false, true},
                                           LookCase{"AfterTheWin", AfterTheWin, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VOK::SOLITAIRE::test
