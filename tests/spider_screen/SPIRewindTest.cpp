#include <nlohmann/json.hpp>

#include "tests/spider_screen/SPIVerdictFixture.h"

namespace VOK::SPIDER::test {
namespace {

class SPIRewindTest : public SPIVerdictTest {
 protected:
  // Opens the trap, plays the ace onto the two (still winnable) and then the losing run move.
  void PlayIntoTheLoss() {
    MakeSaved(TrapLayout());
    OpenScreen();
    ASSERT_EQ(AwaitVerdict(), "winnable");
    DragOnto(*Card(6, 0), ColumnAt(4));
    Settle(1.0);
    ASSERT_EQ(Model().GetSizeUndo(), 1) << "the ace did not go onto the two";
    ASSERT_EQ(AwaitVerdict(), "winnable");
    afterAce = Columns();
    scoreAfterAce = Data().GetTotalScore();
    DragOnto(*Card(0, 4), ColumnAt(8));
    Settle(1.0);
    ASSERT_EQ(Model().GetSizeUndo(), 2) << "the run did not go onto the six";
    ASSERT_EQ(AwaitVerdict(), "lost");
  }
  std::vector<std::vector<int>> afterAce;
  int scoreAfterAce = 0;
};

TEST_F(SPIRewindTest, ATapOnTheLostDotOffersTheLastWinnableMoveAndYesUndoesBackToIt) {
  PlayIntoTheLoss();
  if (HasFatalFailure()) return;
  driver->tap(DotButton());
  Settle(0.5);
  ASSERT_TRUE(Rewind().IsOpen()) << "the tap on the dot offered nothing";
  EXPECT_EQ(Rewind().Message(), "Rewind to move 1");
  driver->tap(*Rewind().object().find("Window/Panel/Yes"));
  Settle(1.0);
  EXPECT_FALSE(Rewind().IsOpen());
  EXPECT_EQ(Model().GetSizeUndo(), 1);
  EXPECT_EQ(Columns(), afterAce);
  EXPECT_EQ(Records(), "") << "the screen, the board lists and the saved game disagree after the rewind";
  EXPECT_EQ(AwaitVerdict(), "winnable") << "the position rewound to is not known winnable";
}

// The rewind is the ordinary undo: the same points, move count and saved game as taking the move
// back by hand, written in one commit. The clock runs on in both games as the worker's answers
// take their time, so its seconds (and their points) are left out of the comparison.
TEST_F(SPIRewindTest, TheRewindKeepsTheUndoPointsOfTakingTheMoveBackByHand) {
  const auto withoutClock = [](const std::string& save) {
    nlohmann::json json = nlohmann::json::parse(save);
    json.erase("time");
    return json;
  };
  PlayIntoTheLoss();
  if (HasFatalFailure()) return;
  int before = Data().GetTotalScore();
  UI().Undo();
  const int costByHand = Data().GetTotalScore() - before;
  Settle(1.0);
  const auto byHand = Columns();
  const int movesByHand = Data().GetStepCount();
  const auto savedByHand = withoutClock(FlushedSave());
  EXPECT_LT(costByHand, 0) << "the undo cost nothing, so the points are not told apart";
  EndProcess();
  driver.reset();
  PlayIntoTheLoss();
  if (HasFatalFailure()) return;
  before = Data().GetTotalScore();
  EXPECT_EQ(Judge().Rewind(), 1);
  EXPECT_EQ(Data().GetTotalScore() - before, costByHand);
  Settle(1.0);
  EXPECT_EQ(Columns(), byHand);
  EXPECT_EQ(Data().GetStepCount(), movesByHand);
  EXPECT_EQ(withoutClock(FlushedSave()), savedByHand) << "the rewind was not written as the undo writes it";
}

TEST_F(SPIRewindTest, NothingIsOfferedWhileThePositionIsWinnableOrWithNoWinnableMoveBehind) {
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
      MakeSaved(TrapLayout());
      OpenScreen();
      ASSERT_EQ(AwaitVerdict(), "winnable");
    }
    if (c.resume) {
      Relaunch();
      Settle();
      EXPECT_EQ(AwaitVerdict(), "lost") << "the resumed game does not know it is lost";
    }
    EXPECT_FALSE(Judge().OfferRewind());
    driver->tap(DotButton());
    Settle(0.5);
    EXPECT_FALSE(Rewind().IsOpen());
    EndProcess();
    driver.reset();
  }
}

}  // namespace
}  // namespace VOK::SPIDER::test
