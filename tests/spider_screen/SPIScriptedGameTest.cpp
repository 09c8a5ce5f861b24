#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

class SPIScriptedGameTest : public SPIScreenTest, public ::testing::WithParamInterface<SPIType> {
 protected:
  // The bottom card of the first movable run (by column) that another column takes, or null.
  eng::SceneObject* NextRun() const {
    const auto isFlip = [this](SPICard card) { return Model().IsFlip(card); };
    for (int c = 0; c < kSPIColumnCount; ++c) {
      const std::vector<SPICard> run = Deck().GetCardCanMove(ColumnAt(c), isFlip);
      if (run.empty()) continue;
      std::vector<eng::SceneObject*> objects;
      for (const SPICard& card : run) objects.push_back(Model().GetObject(card));
      for (int e = 0; e < kSPIColumnCount; ++e)
        if (e != c && Model().GetSizeCardPlay(ColumnAt(e)) > 0 && Model().CanMakeSequence(ColumnAt(e), objects))
          return objects.front();
    }
    return nullptr;
  }
  bool AnyEmptyColumn() const {
    for (int c = 0; c < kSPIColumnCount; ++c)
      if (Model().GetSizeCardPlay(ColumnAt(c)) == 0) return true;
    return false;
  }
};

// Taps, stock deals and an undo every fifth step: the screen's objects, the board lists and the
// saved game agree right after each action and once its flights have landed.
TEST_P(SPIScriptedGameTest, ThreeRecordsAgreeAfterEveryStep) {
  Launch(GetParam(), 5);
  ASSERT_EQ(Records(), "");
  int moves = 0, deals = 0, undos = 0;
  for (int step = 0; step < 40; ++step) {
    std::string action;
    if (step % 5 == 4 && Model().GetSizeUndo() > 0) {
      driver->tap(*UI().GetUndoButton());
      action = "undo";
      ++undos;
    } else if (eng::SceneObject* run = NextRun(); run && step % 7 != 6) {
      Tap(*run);
      action = "tap";
      ++moves;
    } else if (Deck().GetSizeDeck() >= 10 && !AnyEmptyColumn()) {
      PressStock();
      action = "deal";
      ++deals;
    } else {
      break;
    }
    Settle(0.05);
    ASSERT_EQ(Records(), "") << "right after " << action << " at step " << step;
    Settle(4.5);
    ASSERT_EQ(Records(), "") << "after the flights of " << action << " at step " << step;
  }
  EXPECT_GT(moves, 5);
  EXPECT_GT(deals, 0);
  EXPECT_GT(undos, 0);
}

INSTANTIATE_TEST_SUITE_P(SuitCounts, SPIScriptedGameTest,
                         ::testing::Values(SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit));

}  // namespace
}  // namespace VOK::SPIDER::test
