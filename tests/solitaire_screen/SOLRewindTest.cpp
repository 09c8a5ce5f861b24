/*
 * Plays a game from a winnable position into a lost one and checks the way back. The shared
 * opening makes two moves, a stock press that keeps the game winnable and a drag that loses it,
 * and waits for the verdict after each. The tests then go back through the dot and its popup,
 * through the undo button or by a direct call, and compare boards, move counts and the flushed
 * save.
 */
#include "tests/solitaire_screen/SOLVerdictFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLRewindTest : public SOLVerdictTest {
 protected:
  // Opens the layout, presses the stock (still winnable) and plays the losing move.
  void PlayIntoTheLoss() {
    // The verdict is awaited before each move, so that both winnable positions have been judged by
    // the time the game is lost; the rewind goes back to a move known to be winnable.
    Open(NearlyLostLayout());
    ASSERT_EQ(AwaitVerdict(), "winnable");
    PressStock();
    Settle(0.5);
    ASSERT_EQ(AwaitVerdict(), "winnable");
    afterPress = Snapshot();
    DragOnto(*Card("QS"), *Card("KH"));
    Settle(0.5);
    // One step for the stock press and one for the drag. A drag that fell back would leave 1, and
    // the verdict awaited next would be about the wrong position.
    ASSERT_EQ(Manager().GetCountStep(), 2) << "the drag made no move";
    ASSERT_EQ(AwaitVerdict(), "lost");
  }
  // The board after move 1, the last winnable one, which the rewind must restore.
  Board afterPress;
};

TEST_F(SOLRewindTest, ATapOnTheLostDotOffersTheLastWinnableMoveAndYesUndoesBackToIt) {
  PlayIntoTheLoss();
  if (HasFatalFailure()) return;
  driver->tap(DotButton());
  Settle(0.5);
  ASSERT_TRUE(Rewind().IsOpen()) << "the tap on the dot offered nothing";
  EXPECT_EQ(Rewind().Message(), "Rewind to move 1");
  driver->tap(*Rewind().object().find("Window/Panel/Yes"));
  Settle(0.5);
  EXPECT_FALSE(Rewind().IsOpen());
  EXPECT_EQ(Manager().GetCountStep(), 1);
  const Board now = Snapshot();
  EXPECT_EQ(now.columns, afterPress.columns);
  EXPECT_EQ(now.foundations, afterPress.foundations);
  EXPECT_EQ(now.deck, afterPress.deck);
  EXPECT_EQ(Records(), "") << "the screen, the board lists and the saved game disagree after the rewind";
  EXPECT_EQ(AwaitVerdict(), "winnable") << "the position rewound to is not known winnable";
}

// The rewind is the ordinary undo: the same score, move count and saved game as taking the move
// back by hand, written in one commit.
TEST_F(SOLRewindTest, TheRewindKeepsTheUndoPointsOfTakingTheMoveBackByHand) {
  PlayIntoTheLoss();
  if (HasFatalFailure()) return;
  PressUndo();
  const Board byHand = Snapshot();
  const int movesByHand = Data().GetStepCount();
  // The save is kept as a string of its own, because the second run starts by storing the layout
  // again.
  const std::string savedByHand = FlushedSave();
  EndProcess();
  driver.reset();
  // The second run repeats the same two moves from the same layout, so the two results differ only
  // in how the last move was taken back.
  PlayIntoTheLoss();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Judge().Rewind(), 1);
  Settle(0.5);
  EXPECT_EQ(Snapshot(), byHand);
  EXPECT_EQ(Data().GetStepCount(), movesByHand);
  EXPECT_EQ(FlushedSave(), savedByHand) << "the rewind was not written as the undo writes it";
}

TEST_F(SOLRewindTest, NothingIsOfferedWhileThePositionIsWinnableOrWithNoWinnableMoveBehind) {
  struct Case {
    const char* name;
    bool playIntoLoss;
    bool resume;  // the lost game resumed: its earlier verdicts are gone and recomputed
  };
  const Case cases[] = {{"winnable", false, false}, {"lost, resumed", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.playIntoLoss) {
      PlayIntoTheLoss();
      if (HasFatalFailure()) return;
    } else {
      Open(NearlyLostLayout());
      ASSERT_EQ(AwaitVerdict(), "winnable");
    }
    if (c.resume) {
      // The relaunch keeps the flushed game but not the verdicts reached while playing. The
      // position is judged lost again, yet no earlier move is known to be winnable, so there is
      // nothing to offer.
      Relaunch();
      Settle();
      EXPECT_EQ(AwaitVerdict(), "lost") << "the resumed game does not know it is lost";
    }
    // The direct call and the tap on the dot must both come to nothing.
    EXPECT_FALSE(Judge().OfferRewind());
    driver->tap(DotButton());
    Settle(0.5);
    EXPECT_FALSE(Rewind().IsOpen());
    EndProcess();
    driver.reset();
  }
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
