#include "spider_play/SPINewGame.h"
#include "spider_play/SPIWinEffect.h"
#include "tests/shell/FaceLookScope.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

class SPIWinTest : public SPIScreenTest {
 protected:
  // Seven runs done, the eighth one Ace short on column 1, the Ace alone on column 2.
  void OpenLastMove() {
    Layout layout;
    layout.completeRuns = 7;
    layout.stockRows = 0;
    layout.columns[0] = {"KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"};
    layout.columns[1] = {"AS"};
    MakeSaved(layout);
    Data().SubScore(SPITypeScore::Time);
    OpenScreen();
  }
  SPINewGame& Dialog() const { return *Engine().findComponent<SPINewGame>(); }
  SPIWinEffect& Effect() const { return *Engine().findComponent<SPIWinEffect>(); }
};

// The last run flies home, the celebration starts with the final score and the skip button
// ends it in the win dialog at once; the win is counted once, the high score kept, the save cleared.
TEST_F(SPIWinTest, LastRunStartsTheCelebrationWhichSkipsIntoTheWinDialog) {
  OpenLastMove();
  // The clock runs until the win: the final score is that of a win some seconds later.
  std::vector<int> candidates;
  for (int s = 0; s <= 10; ++s) {
    const int total = 520 - 1 - s;
    candidates.push_back(total + total / 4 + 15000 + 25 * (-1 - s));
  }
  Tap(*Top(SPIColumn::_2));
  for (int i = 0; i < 60 && !Effect().IsRunning(); ++i) Settle(0.1);
  ASSERT_TRUE(Effect().IsRunning());
  EXPECT_TRUE(UI().HadWon());
  EXPECT_FALSE(Dialog().IsShown());
  EXPECT_EQ(Data().GetWinCount(), 1);
  EXPECT_FALSE(Data().IsSaved());
  ASSERT_NE(Effect().GetSkipButton(), nullptr);
  Settle(1.0);
  EXPECT_FALSE(Effect().GetClones().empty());
  driver->tap(*Effect().GetSkipButton());
  Settle(0.5);
  EXPECT_FALSE(Effect().IsRunning());
  ASSERT_TRUE(Dialog().IsShown());
  EXPECT_EQ(Dialog().GetTitle(), "YOU WIN");
  const int high = Data().GetHighScore(SPIType::SPIOneSuit);
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), high), candidates.end()) << high;
  EXPECT_EQ(Dialog().GetScoreText(), "Score: " + std::to_string(high));
  EXPECT_EQ(UI().GetText("score"), std::to_string(high));
  for (const eng::SceneObject* clone : Effect().GetClones()) EXPECT_FALSE(clone->activeSelf());
  Settle(20.0);
  EXPECT_EQ(Data().GetWinCount(), 1) << "the win was counted again";
}

// Without a skip the dialog opens when the last card has flown.
TEST_F(SPIWinTest, CelebrationEndsInTheWinDialogByItself) {
  OpenLastMove();
  Tap(*Top(SPIColumn::_2));
  for (int i = 0; i < 60 && !Effect().IsRunning(); ++i) Settle(0.1);
  ASSERT_TRUE(Effect().IsRunning());
  Settle(SPIWinEffect::Length(SPINameEffectWin::Square) + 1.0);
  EXPECT_TRUE(Dialog().IsShown());
  EXPECT_EQ(Dialog().GetTitle(), "YOU WIN");
  EXPECT_EQ(Effect().GetClones().size(), 104u);
}

// The celebration flies the cards in the face set the player chose.
TEST_F(SPIWinTest, CelebrationFliesTheChosenFaceSet) {
  ::VOK::test::FaceLookScope faces;
  ::VOK::test::FaceLookScope::Choose({false, true});
  OpenLastMove();
  Tap(*Top(SPIColumn::_2));
  for (int i = 0; i < 60 && !Effect().IsRunning(); ++i) Settle(0.1);
  ASSERT_TRUE(Effect().IsRunning());
  Settle(1.0);
  ASSERT_EQ(Effect().GetClones().size(), 104u);
  for (const eng::SceneObject* clone : Effect().GetClones()) EXPECT_TRUE(clone->sprite().ends_with("_big")) << clone->sprite();
}

}  // namespace
}  // namespace VOK::SPIDER::test
