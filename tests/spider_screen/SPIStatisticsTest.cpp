/*
 * Plays short Spider games through the screen and checks what they leave in the statistics. A
 * stock press makes the first move, then either a new deal or the watched solution ends that game,
 * and the counters are read again. The opening deal is left to settle before the first press.
 */
#include "shell/StatisticsPopup.h"
#include "spider_play/SPINewGame.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

// The Spider screen feeds the statistics of its three rule sets.
class SPIStatisticsTest : public SPIScreenTest {
 protected:
  // Returns a copy, so the counters have to be fetched again after each action.
  RuleStatistics Stats(RuleSet rules) const { return Data().Statistics().Get(rules); }
  SPINewGame& Dialog() const { return *Engine().findComponent<SPINewGame>(); }
  void RunNewScreen() {
    // Two frames let the requested screen come up before the longer wait for its deal.
    driver->step(0.1f);
    driver->step(0.1f);
    Settle(5.0);
  }
};

TEST_F(SPIStatisticsTest, TheFirstMoveCountsAGamePlayedAndANewDealLosesIt) {
  Launch(SPIType::SPIOneSuit);
  Settle(5.0);
  // Dealing alone does not count as a game; the stock press below does.
  EXPECT_EQ(Stats(RuleSet::SpiderOneSuit).Played(), 0);
  PressStock();
  Settle(1.0);
  EXPECT_EQ(Stats(RuleSet::SpiderOneSuit).Played(), 1);
  EXPECT_TRUE(Stats(RuleSet::SpiderOneSuit).IsOpen());
  Dialog().ChooseRules(2);  // four suits
  RunNewScreen();
  EXPECT_EQ(Stats(RuleSet::SpiderOneSuit).Played(), 1);
  EXPECT_FALSE(Stats(RuleSet::SpiderOneSuit).IsOpen());
  EXPECT_EQ(Stats(RuleSet::SpiderOneSuit).CurrentStreak(), 0);
  EXPECT_EQ(Stats(RuleSet::SpiderFourSuits).Played(), 0);
  PressStock();
  Settle(1.0);
  EXPECT_EQ(Stats(RuleSet::SpiderFourSuits).Played(), 1);
  // A rule set that was not played still equals a default record.
  EXPECT_EQ(Stats(RuleSet::KlondikeDrawOne), RuleStatistics());

  // The side menu opens the statistics on the page of the suits in play.
  driver->tap(*UI().object().find("PaneBot/Menu"));
  Settle(0.5);
  driver->tap(*UI().object().find("SideMenu/Statistics"));
  Settle(0.5);
  StatisticsPopup& popup = *Engine().findComponent<StatisticsPopup>();
  EXPECT_FALSE(popup.IsHidden());
  EXPECT_EQ(popup.Page(), RuleSet::SpiderFourSuits);
  EXPECT_EQ(popup.ValueOf("Played"), "1");
}

TEST_F(SPIStatisticsTest, ASolutionWatchedIsNoGameAndNoLoss) {
  Launch(SPIType::SPIOneSuit);
  Settle(5.0);
  PressStock();
  Settle(1.0);
  Dialog().SolutionButton();
  driver->step(0.1f);
  driver->step(0.1f);
  // Stops as soon as the dialog shows, after at most 400 virtual seconds.
  for (double t = 0; t < 400.0 && !Dialog().IsShown(); t += 0.5) driver->advance(0.5);
  ASSERT_TRUE(Dialog().IsShown());
  EXPECT_EQ(Dialog().GetTitle(), "YOU WIN");
  const RuleStatistics s = Stats(RuleSet::SpiderOneSuit);
  // The one game is the stock press; the replay adds neither a game nor a win, although its dialog
  // says "YOU WIN".
  EXPECT_EQ(s.Played(), 1);
  EXPECT_EQ(s.Won(), 0);
  EXPECT_FALSE(s.IsOpen());
}

}  // namespace
}  // namespace VOK::SPIDER::test
