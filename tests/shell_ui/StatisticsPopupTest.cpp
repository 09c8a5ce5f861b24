/*
 * Fills the statistics store with a small known history, opens the popup from the menu button and
 * reads back the values shown for each rule set. Paging and resetting go through taps on the
 * panel, and the results are checked both in the popup and in the store. The store is shared by
 * the whole process, so SetUp clears every rule set before it records games.
 */
#include "shell/StatisticsPopup.h"

#include "ShellScene.h"
#include "shell/PopupManager.h"
#include "shell/StatisticsStore.h"

namespace VOK {
namespace {

class StatisticsPopupTest : public ShellScene {
 protected:
  using ShellScene::ShellScene;
  void SetUp() override {
    StatisticsStore& store = StatisticsStore::Instance();
    for (RuleSet rules : kAllRuleSets) store.Reset(rules);
    store.GameStarted(RuleSet::KlondikeDrawOne);
    // A win of 90 seconds, 120 moves and 1300 points; with one win these are also the best values
    // and the average.
    store.GameWon(RuleSet::KlondikeDrawOne, 90, 120, 1300);
    store.GameStarted(RuleSet::KlondikeDrawOne);
    // Ends the second draw-one game without a win, which breaks the streak of 1. Only the Klondike
    // rule sets are passed.
    store.GameAbandoned(kKlondikeRuleSets);
    // This game is never finished, yet its page shows 1 played: games are counted when they start.
    store.GameStarted(RuleSet::SpiderOneSuit);
    OpenMenu();
    Tap("Canvas/ButtonStrip/Statistics");
    driver.advance(0.5);
  }
  StatisticsPopup& Stats() { return *Find("Canvas/StatisticsPopup").getComponent<StatisticsPopup>(); }
  std::string Value(const char* row) { return Stats().ValueOf(row); }
  void TapPanel(const std::string& part) {
    Tap("Canvas/StatisticsPopup/Window/Panel/" + part);
    driver.advance(0.3);
  }
  std::string Page() { return Find("Canvas/StatisticsPopup/Window/Panel/Page").text()->value(); }
};

TEST_F(StatisticsPopupTest, TheMenuButtonOpensTheFirstPageWithItsValues) {
  EXPECT_TRUE(IsOpen("StatisticsPopup"));
  EXPECT_EQ(Page(), "KLONDIKE DRAW 1");
  // One win in two games gives 50%. The abandoned game resets Streak to 0 but leaves BestStreak at
  // 1, and AverageTime covers only the won game: 90 seconds, shown as 1:30.
  const std::pair<const char*, const char*> rows[] = {
      {"Played", "2"},     {"Won", "1"},          {"WinRate", "50%"},    {"Streak", "0"},          {"BestStreak", "1"},
      {"BestTime", "1:30"}, {"FewestMoves", "120"}, {"BestScore", "1300"}, {"AverageTime", "1:30"}};
  for (const auto& [row, value] : rows) EXPECT_EQ(Value(row), value) << row;
  driver.pressBack();
  driver.advance(0.5);
  EXPECT_FALSE(IsOpen("StatisticsPopup"));
  EXPECT_EQ(PopupManager::Instance()->CountPopupShowing(), 0u);
}

TEST_F(StatisticsPopupTest, TheArrowsTurnThroughEveryRuleSetAndRoundAgain) {
  // The popup opens on KLONDIKE DRAW 1, so the list starts with the page after it, and the fifth
  // tap wraps round to the start.
  const char* expected[] = {"KLONDIKE DRAW 3", "SPIDER 1 SUIT", "SPIDER 2 SUITS", "SPIDER 4 SUITS", "KLONDIKE DRAW 1"};
  for (const char* page : expected) {
    TapPanel("Next");
    EXPECT_EQ(Page(), page);
    if (Page() == std::string("SPIDER 1 SUIT")) EXPECT_EQ(Value("Played"), "1");
    // A rule set without games shows a dash where there is no best value, and 0% instead of a
    // division by zero.
    if (Page() == std::string("KLONDIKE DRAW 3")) {
      EXPECT_EQ(Value("Played"), "0");
      EXPECT_EQ(Value("BestTime"), "-");
      EXPECT_EQ(Value("WinRate"), "0%");
    }
  }
  // From the first page, going back wraps to the last one.
  TapPanel("Previous");
  EXPECT_EQ(Page(), "SPIDER 4 SUITS");
}

TEST_F(StatisticsPopupTest, ResetAsksFirstAndClearsOnlyThePageShown) {
  TapPanel("Reset");
  EXPECT_TRUE(Stats().IsAskingReset());
  EXPECT_EQ(Find("Canvas/StatisticsPopup/Window/Panel/Confirm/Detail").text()->value(), "KLONDIKE DRAW 1?");
  TapPanel("Confirm/No");
  EXPECT_FALSE(Stats().IsAskingReset());
  // Reset alone only asks. After No, neither the shown value nor the store may have changed.
  EXPECT_EQ(Value("Played"), "2");
  EXPECT_EQ(StatisticsStore::Instance().Get(RuleSet::KlondikeDrawOne).Played(), 2);
  TapPanel("Reset");
  TapPanel("Confirm/Yes");
  EXPECT_FALSE(Stats().IsAskingReset());
  EXPECT_EQ(Value("Played"), "0");
  EXPECT_EQ(Value("FewestMoves"), "-");
  // Comparing with a default-constructed record covers the whole record, not just the values on
  // the page.
  EXPECT_EQ(StatisticsStore::Instance().Get(RuleSet::KlondikeDrawOne), RuleStatistics());
  EXPECT_EQ(StatisticsStore::Instance().Get(RuleSet::SpiderOneSuit).Played(), 1);
  EXPECT_TRUE(IsOpen("StatisticsPopup"));
}

}  // namespace
}  // namespace VOK
