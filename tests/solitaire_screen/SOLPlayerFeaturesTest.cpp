#include "engine/headless/HeadlessDriver.h"
#include "shell/DataGameManager.h"
#include "shell/DealNumberPopup.h"
#include "shell/StatisticsPopup.h"
#include "solitaire/SOLDeck.h"
#include "tests/solitaire_play/SOLPlayFixture.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

constexpr RuleSet D1 = RuleSet::KlondikeDrawOne;
constexpr RuleSet D3 = RuleSet::KlondikeDrawThree;

// Statistics, deal numbers and the side menu's deal entries on the headless Klondike screen, over
// the test library (ten files of two deals per rule).
class SOLPlayerFeaturesTest : public SOLFeatureTest {
 protected:
  void SetUp() override { DataGameManager::Instance().SetShowDealNumber(true); }
  void TearDown() override { DataGameManager::Instance().SetShowDealNumber(true); }
  RuleStatistics Stats(RuleSet rules) const { return Data().Statistics().Get(rules); }
  void MenuEntry(const char* entry) {
    driver->tap(*Manager().object().find("PaneBot/Menu"));
    Settle(0.5);
    driver->tap(*Manager().object().find(std::string("SideMenu/") + entry));
    Settle(0.5);
  }
  DealNumberPopup& Pad() const { return *Engine().findComponent<DealNumberPopup>(); }
  void TapDigits(const std::string& digits) {
    for (char d : digits) driver->tap(*Pad().object().find(std::string("Window/Panel/Pad/Digit") + d));
  }
  // Lets the screen that a deal choice loads deal its cards.
  void RunNewScreen() {
    driver->step(0.1f);
    driver->step(0.1f);
    Settle(3.0);
  }
  std::string Label() const {
    const eng::SceneObject* label = Manager().object().find("Header/Deal");
    return label->activeSelf() ? label->text()->value() : std::string();
  }
  // Columns and deck area of library deal n of a rule, as a fresh rules board deals it.
  Board LibraryBoard(SOLRules rules, int n) const {
    const std::string& deal = Deck().GetLibraryDeals(rules)[static_cast<std::size_t>(n)];
    SOLDeck board;
    board.ResetFromClearString(deal, "", static_cast<SOLDrawType>(rules));
    Board dealt;
    for (int t = 0; t < kColumnCount; ++t) dealt.columns.push_back(Indices(board.Pile(static_cast<SOLPileName>(t))));
    const std::vector<CORE::Card>& stock = board.CardsInStock();
    dealt.deck = Indices({stock.rbegin(), stock.rend()});
    return dealt;
  }
  void ExpectDealt(SOLRules rules, int n) {
    const Board now = Snapshot(), library = LibraryBoard(rules, n);
    EXPECT_EQ(now.columns, library.columns);
    EXPECT_EQ(now.deck, library.deck);
    EXPECT_EQ(Data().RulesPlaying(), rules);
    EXPECT_EQ(Data().GetIndexDeckCanWin(), n);
    EXPECT_EQ(Data().GetStepCount(), 0);
  }
};

TEST_F(SOLPlayerFeaturesTest, TheFirstMoveCountsAGamePlayedAndANewDealLosesIt) {
  Launch(SOLRules::OneCard, 0);
  EXPECT_EQ(Stats(D1).Played(), 0);
  PressStock();
  Settle(0.5);
  EXPECT_EQ(Stats(D1).Played(), 1);
  EXPECT_TRUE(Stats(D1).IsOpen());
  Relaunch();  // the game resumes and goes on: it is the same game
  PressStock();
  Settle(0.5);
  EXPECT_EQ(Stats(D1).Played(), 1);
  driver->tap(*Manager().object().find("PaneBot/NewGame"));
  RunNewScreen();
  EXPECT_EQ(Stats(D1).Played(), 1);
  EXPECT_EQ(Stats(D1).Won(), 0);
  EXPECT_FALSE(Stats(D1).IsOpen());
  EXPECT_EQ(Stats(D3), RuleStatistics());
  // A new deal before any move is no game.
  driver->tap(*Manager().object().find("PaneBot/NewGame"));
  RunNewScreen();
  EXPECT_EQ(Stats(D1).Played(), 1);
}

TEST_F(SOLPlayerFeaturesTest, AWinCountsWithItsMovesTimeAndScoreAndTheWinBoardNamesTheDeal) {
  Layout layout;
  const std::string suits = "SCDH";
  for (std::size_t p = 0; p < 4; ++p) {
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"})
      layout.foundations[p].push_back(rank + std::string(1, suits[p]));
    layout.columns[p].push_back("K" + std::string(1, suits[p]));
  }
  layout.rules = SOLRules::ThreeCard;
  MakeSaved(layout);
  Data().SetDealNumber(330001);
  OpenScreen(720, 1280);
  Settle(0.5);
  Manager().StopTimeCount();
  const std::int64_t seconds = static_cast<std::int64_t>(Data().GetTimeCount(0));
  EXPECT_EQ(Label(), "Deal 330001");
  for (int c = 0; c < 4; ++c) {
    Tap(*Top(static_cast<SOLColumnStay>(c)));
    Settle(0.5);
  }
  ASSERT_TRUE(Manager().IsWin());
  const RuleStatistics won = Stats(D3);
  EXPECT_EQ(won.Played(), 1);
  EXPECT_EQ(won.Won(), 1);
  EXPECT_EQ(won.CurrentStreak(), 1);
  EXPECT_EQ(won.FewestMoves(), 4);
  EXPECT_EQ(won.BestSeconds(), seconds);
  EXPECT_EQ(won.BestScore(), Data().GetHighScore(SOLRules::ThreeCard));
  EXPECT_EQ(Stats(D1), RuleStatistics());
  for (int frame = 0; frame < 600 && !OutOfMove().IsBoardShown(); ++frame) driver->step(0.05f);
  ASSERT_TRUE(OutOfMove().IsBoardShown());
  const eng::SceneObject* deal = OutOfMove().object().find("Window/Panel/Deal");
  EXPECT_TRUE(deal->activeSelf());
  EXPECT_EQ(deal->text()->value(), "Deal 330001");
}

TEST_F(SOLPlayerFeaturesTest, PlayDealDealsExactlyTheDealOfTheNumberTyped) {
  Launch(SOLRules::OneCard, 3);
  EXPECT_EQ(Label(), "Deal 110001");
  PressStock();
  Settle(0.5);
  MenuEntry("PlayDeal");
  ASSERT_FALSE(Pad().IsHidden());
  EXPECT_EQ(Pad().Message(), DealNumberPopup::kPrompt);
  TapDigits("3000");
  TapDigits("9");
  driver->tap(*Pad().object().find("Window/Panel/Pad/Delete"));
  TapDigits("01");
  EXPECT_EQ(Pad().Digits(), "300001");
  driver->tap(*Pad().object().find("Window/Panel/Pad/Ok"));
  RunNewScreen();
  ExpectDealt(SOLRules::ThreeCard, 1);
  EXPECT_EQ(Label(), "Deal 300001");
  EXPECT_EQ(Deck().GetCurrentDealNumber(), 300001);
  // The draw-one game left for it was started: a loss.
  EXPECT_EQ(Stats(D1).Played(), 1);
  EXPECT_FALSE(Stats(D1).IsOpen());
  EXPECT_EQ(Stats(D3).Played(), 0);

  // The keyboard types too, and Enter plays.
  MenuEntry("PlayDeal");
  driver->engine().input().typeText("19x0001");
  driver->engine().input().pressKey(eng::Input::Key::Enter);
  driver->step(0.1f);
  RunNewScreen();
  ExpectDealt(SOLRules::OneCard, 19);
  EXPECT_EQ(Label(), "Deal 190001");
}

TEST_F(SOLPlayerFeaturesTest, ANumberOfNoDealGetsAPlainMessageAndChangesNothing) {
  Launch(SOLRules::OneCard, 2);
  PressStock();
  Settle(0.5);
  const Board before = Snapshot();
  const SOLGamePlayManager* screen = &Manager();
  MenuEntry("PlayDeal");
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {{"100002", "There is no deal 100002."},
               {"500000", "There is no deal 500000."},
               {"999999", "There is no deal 999999."},
               {"12", "A deal number has six digits."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    while (!Pad().Digits().empty()) driver->tap(*Pad().object().find("Window/Panel/Pad/Delete"));
    driver->engine().input().typeText(c.typed);
    driver->engine().input().pressKey(eng::Input::Key::Enter);
    driver->step(0.1f);
    Settle(1.0);
    EXPECT_EQ(Pad().Message(), c.message);
    EXPECT_EQ(&Manager(), screen) << "the screen was reloaded";
    EXPECT_FALSE(Pad().IsHidden());
  }
  driver->pressBack();
  Settle(0.5);
  EXPECT_TRUE(Pad().IsHidden());
  EXPECT_EQ(Snapshot().columns, before.columns);
  EXPECT_EQ(Snapshot().deck, before.deck);
  EXPECT_EQ(Deck().GetCurrentDealNumber(), 110000);
  EXPECT_EQ(Stats(D1).Played(), 1);
  EXPECT_TRUE(Stats(D1).IsOpen());
}

TEST_F(SOLPlayerFeaturesTest, RestartDealsTheSameDealAgainFromTheStart) {
  Launch(SOLRules::ThreeCard, 5);
  const Board dealt = Snapshot();
  PressStock();
  Settle(0.5);
  ASSERT_EQ(Data().GetStepCount(), 1);
  MenuEntry("Restart");
  RunNewScreen();
  ExpectDealt(SOLRules::ThreeCard, 5);
  EXPECT_EQ(Snapshot().columns, dealt.columns);
  EXPECT_EQ(Label(), "Deal 320001");
  EXPECT_EQ(Stats(D3).Played(), 1);
  EXPECT_FALSE(Stats(D3).IsOpen());
}

TEST_F(SOLPlayerFeaturesTest, TheMenuOpensTheStatisticsOnThePageOfTheRuleInPlay) {
  Launch(SOLRules::ThreeCard, 0);
  PressStock();
  Settle(0.5);
  MenuEntry("Statistics");
  StatisticsPopup& popup = *Engine().findComponent<StatisticsPopup>();
  EXPECT_FALSE(popup.IsHidden());
  EXPECT_EQ(popup.Page(), D3);
  EXPECT_EQ(popup.ValueOf("Played"), "1");
  EXPECT_EQ(popup.ValueOf("Won"), "0");
}

TEST_F(SOLPlayerFeaturesTest, TheSettingsSwitchShowsAndHidesTheDealNumber) {
  Launch(SOLRules::OneCard, 4);
  ASSERT_EQ(Label(), "Deal 120000");
  MenuEntry("Settings");
  eng::SceneObject* panel = Engine().find("MainCanvas/Solitaire/SOLPopups/SettingPopup/Window/Panel");
  ASSERT_NE(panel, nullptr);
  driver->tap(*panel->find("DealNumberOff"));
  EXPECT_FALSE(DataGameManager::Instance().GetShowDealNumber());
  EXPECT_EQ(Label(), "");
  Relaunch();  // a new screen reads the switch
  EXPECT_EQ(Label(), "");
  MenuEntry("Settings");
  panel = Engine().find("MainCanvas/Solitaire/SOLPopups/SettingPopup/Window/Panel");
  driver->tap(*panel->find("DealNumberOn"));
  EXPECT_TRUE(DataGameManager::Instance().GetShowDealNumber());
  EXPECT_EQ(Label(), "Deal 120000");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
