#include "shell/GameConfig.h"
#include "spider_play/SPIAutoPlay.h"
#include "spider_play/SPINewGame.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

using Key = GameConfig::KEY_GAME_PLAY_SPIDER;

class SPIReplayTest : public SPIScreenTest {
 protected:
  // The screen as the solution button leaves it: the replay flag set, the suit count, the
  // library deal stored, no saved game.
  void OpenReplay(int deal, SPIType type = SPIType::SPIOneSuit) {
    MakeData(type, deal);
    Data().SetIndexDeckCanWin(deal);
    Data().SetAutoPlay(true);
    Data().SetSaved(false);
    OpenScreen();
  }
  SPINewGame& Dialog() const { return *Engine().findComponent<SPINewGame>(); }
  // Runs the screen until the win dialog opens (or the time is up), checking the records at
  // every second of game play.
  std::string RunToWin(double seconds) {
    for (double t = 0; t < seconds && !Dialog().IsShown(); t += 0.5) {
      driver->advance(0.5);
      if (!UI().HadWon()) {
        const std::string problem = Records();
        if (!problem.empty()) return problem;
      }
    }
    return "";
  }
};

// Twenty shipped one-suit deals replay their stored solution to the win dialog, with the score
// shown as N/A, no high score and no win counted, and the three records in agreement throughout.
TEST_F(SPIReplayTest, TwentyShippedDealsReplayToTheWin) {
  for (int deal = 0; deal < 20; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    OpenReplay(deal * 37);
    ASSERT_GT(Deck().GetStep(), 0);
    EXPECT_EQ(UI().GetText("score"), "N/A");
    ASSERT_EQ(RunToWin(400.0), "");
    ASSERT_TRUE(Dialog().IsShown()) << "the replay stopped at step " << Engine().findComponent<SPIAutoPlay>()->GetStepIndex()
                                    << " of " << Deck().GetStep() << " with " << Deck().GetCardComplete().size()
                                    << " cards completed";
    EXPECT_EQ(Dialog().GetTitle(), "YOU WIN");
    EXPECT_EQ(Dialog().GetScoreText(), "Score: N/A");
    EXPECT_EQ(Data().GetWinCount(), 0);
    EXPECT_EQ(Data().GetHighScore(SPIType::SPIOneSuit), 0);
    EXPECT_FALSE(Data().GetAutoPlay());
  }
}

// Shipped two- and four-suit deals replay their stored solutions to the win as well: their moves carry
// same-suit runs only and each completed run goes home at the next step.
TEST_F(SPIReplayTest, ShippedSuitedDealsReplayToTheWin) {
  for (const SPIType type : {SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
    for (int deal = 0; deal < 3; ++deal) {
      SCOPED_TRACE("suit count " + std::to_string(static_cast<int>(type)) + ", deal " + std::to_string(deal));
      OpenReplay(deal * 4111, type);
      ASSERT_GT(Deck().GetStep(), 0);
      ASSERT_EQ(RunToWin(400.0), "");
      ASSERT_TRUE(Dialog().IsShown()) << "the replay stopped at step "
                                      << Engine().findComponent<SPIAutoPlay>()->GetStepIndex() << " of "
                                      << Deck().GetStep();
      EXPECT_EQ(Dialog().GetTitle(), "YOU WIN");
      EXPECT_EQ(Data().GetHighScore(type), 0);
      EXPECT_EQ(Data().TypePlaying(), type);
    }
  }
}

}  // namespace
}  // namespace VOK::SPIDER::test
