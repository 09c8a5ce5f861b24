/*
 * Drives the Klondike screen through starts, saves, restarts, turns of the screen, a new game and
 * the back key, and checks the board and the records after each. The tests advance the clock by
 * hand, so the order and length of the waits decide whether a deal or a move is still running when
 * the state is read. The restart tests compare the board before and after with the help of
 * Tableau, and PlaySome supplies a game that has moves in it.
 */
#include "engine/platform/ScopedLogCapture.h"
#include "shell/PopupAnimator.h"
#include "shell/PopupBase.h"
#include "shell/PopupManager.h"
#include "tests/solitaire_play/SOLPlayFixture.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLFlowTest : public SOLScreenTest {
 protected:
  // Every column's cards and face-up flags, bottom first.
  std::vector<std::vector<std::pair<int, bool>>> Tableau() const {
    // Holds card indices, not scene objects, so a tableau taken before a restart can be compared
    // with one read from the next screen.
    std::vector<std::vector<std::pair<int, bool>>> tableau;
    for (const auto& column : Manager().CardStay) {
      tableau.emplace_back();
      for (const eng::SceneObject* card : column)
        tableau.back().emplace_back(Manager().CardOf(card)->Index(), Manager().ObjectIsFlip(card));
    }
    return tableau;
  }
  // Makes some moves on the dealt library deal 0 (draw one): stock presses, a talon card home.
  void PlaySome() {
    PressStock();
    Settle(0.5);
    Tap(*Talon());
    Settle(0.5);
    // No settling after this press: the caller chooses how long the card has been moving when it
    // looks.
    PressStock();
  }
};

TEST_F(SOLFlowTest, FreshDealStaysLockedLongerThanAResumedGame) {
  MakeData();
  OpenScreenOnly();
  EXPECT_TRUE(Manager().IsBoardLocked());
  // Brackets the end of the lock: still locked at 1.6 s and free by 1.8 s on a fresh deal. The
  // resumed game below is still locked at 0.45 s and free by 0.55 s.
  driver->advance(1.6);
  EXPECT_TRUE(Manager().IsBoardLocked());
  driver->advance(0.2);
  EXPECT_FALSE(Manager().IsBoardLocked());
  EndProcess();
  // MakeData is not called again, so this start works from the records the first one left.
  OpenScreenOnly();
  driver->advance(0.45);
  EXPECT_TRUE(Manager().IsBoardLocked());
  driver->advance(0.1);
  EXPECT_FALSE(Manager().IsBoardLocked());
}

// The process ends at some moment; the next start resumes exactly what the records held, or
// deals afresh when the deal had not finished.
struct CloseCase {
  const char* name;
  double playSeconds;  // into the fresh deal, or -1: after some moves
  double afterMove;    // seconds after the last move
  bool resumed;
};

class SOLCloseTest : public SOLFlowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SOLCloseTest, NextStartAgreesWithWhatWasSaved) {
  const CloseCase& c = GetParam();
  MakeData();
  // Zero or more stops the fresh deal at that moment; -1 plays some moves first, and then
  // afterMove sets the moment.
  if (c.playSeconds >= 0) {
    OpenScreenOnly();
    driver->advance(c.playSeconds);
  } else {
    Launch();
    Settle();
    PlaySome();
    driver->advance(c.afterMove);
  }
  // Both values must be read before Relaunch, which puts a new screen and its data in place of
  // these.
  const auto before = Tableau();
  const int steps = Data().GetStepCount();
  Relaunch();
  Settle();
  EXPECT_EQ(Records(), "") << c.name;
  if (c.resumed) {
    EXPECT_EQ(Tableau(), before) << c.name;
    EXPECT_EQ(Data().GetStepCount(), steps) << c.name;
    // A resumed game is laid out without dealing, so the silence tells it apart from a fresh deal,
    // which plays 28 sounds.
    EXPECT_EQ(CountSound("Deal"), 0) << c.name;
  } else {
    EXPECT_EQ(CountSound("Deal"), 28) << c.name;
    EXPECT_EQ(Data().GetStepCount(), 0) << c.name;
  }
}

// The first two cases lie on either side of the deal's end: at 0.5 s the board is still locked and
// nothing can be resumed, at 2.0 s the deal is over.
INSTANTIATE_TEST_SUITE_P(Closes, SOLCloseTest,
                         ::testing::Values(CloseCase{"in the middle of the deal", 0.5, 0, false},
                                           CloseCase{"just after the deal", 2.0, 0, true},
                                           CloseCase{"while a card is in flight", -1, 0.05, true},
                                           CloseCase{"after the moves settled", -1, 1.0, true}));

TEST_F(SOLFlowTest, SavedGameWithACompleteFoundationIsNotResumed) {
  Layout layout;
  // Puts the whole spade suit, ace to king, on the first foundation and leaves the other lists of
  // the layout as they are.
  for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
    layout.foundations[0].push_back(std::string(rank) + "S");
  MakeSaved(layout);
  Launch();
  Settle();
  EXPECT_EQ(CountSound("Deal"), 28);
  for (const auto& foundation : Manager().CardComplete) EXPECT_TRUE(foundation.empty());
  EXPECT_EQ(Manager().CardInDeck.size(), 24u);
  EXPECT_EQ(Records(), "");
}

TEST_F(SOLFlowTest, TurningTheScreenMovesEveryCardUnderTheOtherBoardAtOnce) {
  Launch();
  Settle();
  PlaySome();
  Settle();
  // No time passes between the resize and the checks, so cards that glided to their new places
  // would fail them.
  driver->resize(1280, 720);
  EXPECT_EQ(Manager().GetCurrentResolution(), Resolution::Landscape);
  for (int c = 0; c < kColumnCount; ++c)
    for (const eng::SceneObject* card : Manager().CardStay[static_cast<std::size_t>(c)]) {
      EXPECT_EQ(card->parent(), Manager().GetParentCardStay(static_cast<SOLColumnStay>(c)));
      EXPECT_EQ(card->localPosition(), (eng::Vec2{0.0f, Manager().GetDistance(card)}));
    }
  // Relies on PlaySome having sent a talon card home; without it this foundation would be empty
  // and front() invalid.
  EXPECT_EQ(Manager().CardComplete[0].front()->parent(), Manager().GetParentCardComplete(SOLCompletePosition::Spade));
  EXPECT_TRUE(Manager().object().find("BoardLandscape")->activeSelf());
  EXPECT_FALSE(Manager().object().find("BoardPortrait")->activeSelf());
  EXPECT_TRUE(Manager().object().find("Header/BackLandscape")->activeSelf());
  EXPECT_FALSE(Manager().object().find("Header/BackPortrait")->activeSelf());
  EXPECT_EQ(Records(), "");
  Tap(*Talon());
  Settle();
  EXPECT_EQ(Records(), "");
  driver->resize(720, 1280);
  EXPECT_EQ(Manager().GetCurrentResolution(), Resolution::Portrait);
  EXPECT_EQ(Records(), "");
}

TEST_F(SOLFlowTest, LandscapeStartLaysTheDealOutOnTheLandscapeBoard) {
  Launch(SOLRules::OneCard, 0, 1280, 720);
  Settle();
  EXPECT_EQ(Manager().GetCurrentResolution(), Resolution::Landscape);
  EXPECT_EQ(Records(), "");
  // The world's origin is at the centre of the view, so the visible height runs from -y / 2 to y /
  // 2.
  const eng::Vec2 world = Engine().view().worldSize();
  for (const auto& column : Manager().CardStay)
    for (const eng::SceneObject* card : column) {
      const eng::Rect rect = card->worldRect();
      EXPECT_GE(rect.min().y, -world.y / 2);
      EXPECT_LE(rect.max().y, world.y / 2);
    }
}

TEST_F(SOLFlowTest, NewGameButtonDealsAFreshGame) {
  Launch(SOLRules::OneCard, 0);
  Settle();
  PlaySome();
  // Must be set before the tap, because the new deal draws its number from it; the 5 is then
  // expected as the deal's index.
  Deck().SetRandom(std::make_unique<FixedRandom>(5));
  driver->tap(*Manager().object().find("PaneBot/NewGame"));
  for (int i = 0; i < 40; ++i) driver->advance(0.1);
  EXPECT_EQ(Data().GetIndexDeckCanWin(), 5);
  EXPECT_EQ(Data().GetStepCount(), 0);
  EXPECT_EQ(Manager().GetCountStep(), 0);
  EXPECT_EQ(Records(), "");
}

// A popup of the shared kind, for the back key.
eng::SceneObject& MakePopup(eng::Engine& engine) {
  eng::SceneObject& popup = engine.createObject("TestPopup");
  eng::SceneObject& window = popup.createChild("Window");
  window.addComponent<PopupAnimator>();
  // The window starts at scale zero, as a closed popup does, until Show opens it.
  window.setLocalScale(0.0f);
  popup.addComponent<PopupBase>();
  return popup;
}

TEST_F(SOLFlowTest, BackKeyClosesOpenPopupsQuietlyThenOpensTheExitDialog) {
  Launch();
  Settle();
  int exits = 0;
  Manager().Hooks.ShowExit = [&] { ++exits; };
  eng::SceneObject& popup = MakePopup(Engine());
  driver->step(1.0f / 60.0f);
  popup.getComponent<PopupBase>()->Show(true);
  Settle(0.5);
  ASSERT_TRUE(PopupManager::Instance()->ContainPopupShowing());
  // Drops the sounds made so far, so that the single click counted below can only come from the
  // back key.
  driver->audio().clear();
  Engine().input().backDown();
  driver->step(1.0f / 60.0f);
  EXPECT_FALSE(PopupManager::Instance()->ContainPopupShowing());
  EXPECT_EQ(CountSound("ButtonClick"), 1);
  EXPECT_EQ(exits, 0);
  // With the step above, about 0.22 s have passed, still inside the lock; the next 0.1 s brings it
  // to about 0.32 s, past 0.25 s, while the key is still down.
  driver->advance(0.2);
  EXPECT_EQ(exits, 0) << "the back key is locked for 0.25 s";
  driver->advance(0.1);
  EXPECT_EQ(exits, 1) << "held, it acts again with no popup left";
  Engine().input().backUp();
  driver->advance(1.0);
  EXPECT_EQ(exits, 1);
  driver->pressBack();
  EXPECT_EQ(exits, 2);
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
