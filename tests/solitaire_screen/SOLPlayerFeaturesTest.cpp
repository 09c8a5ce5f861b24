/*
 * Plays the headless Klondike screen through taps, typed keys and the back button, and checks what
 * this leaves in the statistics, the deal label and the stored options. A test launches a library
 * deal, acts through the fixture's helpers, lets engine time run and then reads the data objects
 * and popups. Deals are compared with a rules board built afresh from the library text, so the
 * screen is not measured against itself. Settings outlast a screen, so they are reset around the
 * tests, and a relaunch proves that a value was stored.
 */
#include "engine/headless/HeadlessDriver.h"
#include "shell/DataGameManager.h"
#include "shell/DealNumberPopup.h"
#include "shell/PlayerOptions.h"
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
  // The switch belongs to an app-wide singleton, so it is set before and after: a test that stops
  // halfway with the label off must not hide it from the next one.
  void SetUp() override { DataGameManager::Instance().SetShowDealNumber(true); }
  void TearDown() override { DataGameManager::Instance().SetShowDealNumber(true); }
  // Returns a copy, so a result kept in a variable is a snapshot; ask again after a move to see
  // the new counts.
  RuleStatistics Stats(RuleSet rules) const { return Data().Statistics().Get(rules); }
  // Taps the menu button, gives the menu half a second to come out, then taps the entry by its
  // object name, such as "PlayDeal". An entry that loads a screen needs RunNewScreen afterwards,
  // because the half second here is not meant to cover the dealing.
  void MenuEntry(const char* entry) {
    driver->tap(*Manager().object().find("PaneBot/Menu"));
    Settle(0.5);
    driver->tap(*Manager().object().find(std::string("SideMenu/") + entry));
    Settle(0.5);
  }
  // Opens the settings popup's options page (the popup already shown) and taps an option's toggle.
  void TapOption(const std::string& option) {
    eng::SceneObject* panel = Engine().find("MainCanvas/Solitaire/SOLPopups/SettingPopup/Window/Panel");
    // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
    ASSERT_NE(panel, nullptr);
    // The Options button is tapped only while its page is inactive, so several options can be
    // tapped in a row without leaving the page.
    if (!panel->find("OptionsPage")->activeSelf()) driver->tap(*panel->find("Options"));
    Settle(0.2);
    driver->tap(*panel->find("OptionsPage/Rows/" + option + "/Toggle"));
    Settle(0.2);
  }
  // Looked up at each call, since a deal choice replaces the screen that holds the popup.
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
    // A hidden label reads as an empty string whatever text it still holds, so one comparison
    // covers both visibility and content.
    return label->activeSelf() ? label->text()->value() : std::string();
  }
  // Columns and deck area of library deal n of a rule, as a fresh rules board deals it.
  Board LibraryBoard(SOLRules rules, int n) const {
    const std::string& deal = Deck().GetLibraryDeals(rules)[static_cast<std::size_t>(n)];
    SOLDeck board;
    // The cast carries the rule over by its number, so SOLRules and SOLDrawType must keep matching
    // values.
    board.ResetFromClearString(deal, "", static_cast<SOLDrawType>(rules));
    Board dealt;
    for (int t = 0; t < kColumnCount; ++t) dealt.columns.push_back(Indices(board.Pile(static_cast<SOLPileName>(t))));
    const std::vector<CORE::Card>& stock = board.CardsInStock();
    // The rules board lists its stock in the opposite order to the screen's deck area, so it is
    // reversed here before ExpectDealt compares the two.
    dealt.deck = Indices({stock.rbegin(), stock.rend()});
    return dealt;
  }
  // Checks the cards on the screen and the saved data's own idea of the deal: rule, library index
  // and a step count of zero. The last one tells a fresh deal from one already played on.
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
  // Drawing from the stock is a move like any other, and it is possible on every deal used here,
  // so the tests use it to start a game.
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
  // The open game was closed without a win, so Played stays at 1 and Won at 0: that is how a loss
  // shows in the counts.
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
  // Each suit is built from ace to queen and its king waits alone in a column, so four taps win
  // the game and the expected move count is exactly 4.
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
  // The clock is stopped before the time is read; otherwise the half seconds between the taps
  // could make the recorded time differ from this value.
  Manager().StopTimeCount();
  const std::int64_t seconds = static_cast<std::int64_t>(Data().GetTimeCount(0));
  EXPECT_EQ(Label(), "Deal 330001");
  for (int c = 0; c < 4; ++c) {
    Tap(*Top(static_cast<SOLColumnStay>(c)));
    Settle(0.5);
  }
  ASSERT_TRUE(Manager().IsWin());
  // The game was never counted before, so its first counted move and its win both fall within
  // these four taps: one played, one won, a streak of one.
  const RuleStatistics won = Stats(D3);
  EXPECT_EQ(won.Played(), 1);
  EXPECT_EQ(won.Won(), 1);
  EXPECT_EQ(won.CurrentStreak(), 1);
  EXPECT_EQ(won.FewestMoves(), 4);
  EXPECT_EQ(won.BestSeconds(), seconds);
  EXPECT_EQ(won.BestScore(), Data().GetHighScore(SOLRules::ThreeCard));
  EXPECT_EQ(Stats(D1), RuleStatistics());
  // The board appears some time after the win, so frames of 0.05 s are run until it shows, 600 at
  // most, which is 30 s.
  for (int frame = 0; frame < 600 && !OutOfMove().IsBoardShown(); ++frame) driver->step(0.05f);
  ASSERT_TRUE(OutOfMove().IsBoardShown());
  const eng::SceneObject* deal = OutOfMove().object().find("Window/Panel/Deal");
  EXPECT_TRUE(deal->activeSelf());
  EXPECT_EQ(deal->text()->value(), "Deal 330001");
}

TEST_F(SOLPlayerFeaturesTest, PlayDealDealsExactlyTheDealOfTheNumberTyped) {
  // The first digit of a number gives the rule (1 draw one, 3 draw three), the second the library
  // file, and the last four the place in that file. With two deals per file, index 3 is file 1,
  // place 1: 110001.
  Launch(SOLRules::OneCard, 3);
  EXPECT_EQ(Label(), "Deal 110001");
  PressStock();
  Settle(0.5);
  MenuEntry("PlayDeal");
  ASSERT_FALSE(Pad().IsHidden());
  EXPECT_EQ(Pad().Message(), DealNumberPopup::kPrompt);
  TapDigits("3000");
  // The extra 9 is there to be deleted: 3000 becomes 30009, then 3000 again, and 01 completes
  // 300001, which is file 0, place 1, so index 1 of draw three.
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
  // The new draw-three deal has no move yet, so it is not counted.
  EXPECT_EQ(Stats(D3).Played(), 0);

  // The keyboard types too, and Enter plays.
  MenuEntry("PlayDeal");
  // The letter must be dropped, leaving 190001: file 9, place 1, so index 9 * 2 + 1 = 19, the last
  // deal of the rule.
  driver->engine().input().typeText("19x0001");
  driver->engine().input().pressKey(eng::Input::Key::Enter);
  driver->step(0.1f);
  RunNewScreen();
  ExpectDealt(SOLRules::OneCard, 19);
  EXPECT_EQ(Label(), "Deal 190001");
}

TEST_F(SOLPlayerFeaturesTest, ANumberOfNoDealGetsAPlainMessageAndChangesNothing) {
  Launch(SOLRules::OneCard, 2);
  // A started game makes a wrong reaction visible: replacing the deal would close the game in the
  // statistics as well as change the cards.
  PressStock();
  Settle(0.5);
  const Board before = Snapshot();
  // The address serves as the identity of the screen; a reload would create another controller.
  const SOLGamePlayManager* screen = &Manager();
  MenuEntry("PlayDeal");
  // 100002 asks for a third deal in a file of two, 500000 and 999999 begin with a digit of no rule
  // in the library, and 12 is too short to be looked up.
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
  // The pad stayed open through the refused numbers, so one back press has to close it and leave
  // the game as it was.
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
  // Makes sure there is a move to undo; without it, a Restart that did nothing would pass the
  // checks below.
  ASSERT_EQ(Data().GetStepCount(), 1);
  MenuEntry("Restart");
  RunNewScreen();
  ExpectDealt(SOLRules::ThreeCard, 5);
  EXPECT_EQ(Snapshot().columns, dealt.columns);
  // Index 5 is file 2, place 1, hence 320001. The restarted game counts as played and closed, and
  // the new start is not counted until it has a move.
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
  // The page must follow the rule of the current game; draw three is used so that a popup fixed on
  // draw one would fail.
  EXPECT_EQ(popup.Page(), D3);
  EXPECT_EQ(popup.ValueOf("Played"), "1");
  EXPECT_EQ(popup.ValueOf("Won"), "0");
}

TEST_F(SOLPlayerFeaturesTest, TheSettingsSwitchShowsAndHidesTheDealNumber) {
  Launch(SOLRules::OneCard, 4);
  ASSERT_EQ(Label(), "Deal 120000");
  MenuEntry("Settings");
  TapOption("DealNumber");
  EXPECT_FALSE(DataGameManager::Instance().GetShowDealNumber());
  EXPECT_EQ(Label(), "");
  Relaunch();  // a new screen reads the switch
  EXPECT_EQ(Label(), "");
  MenuEntry("Settings");
  TapOption("DealNumber");
  EXPECT_TRUE(DataGameManager::Instance().GetShowDealNumber());
  EXPECT_EQ(Label(), "Deal 120000");
}

// The order matters: it is the order from top to bottom in which the rows are expected.
// SpiWinnability is in the full list below only, because its row is hidden on this screen but its
// stored value must still stay untouched.
constexpr PlayerOption kKlondikeOptions[] = {PlayerOption::DealNumber,   PlayerOption::SolWinnability,
                                             PlayerOption::FourColour,   PlayerOption::LargeIndices,
                                             PlayerOption::LeftHanded,   PlayerOption::ReducedMotion};
constexpr PlayerOption kAllOptions[] = {PlayerOption::DealNumber,   PlayerOption::SolWinnability, PlayerOption::SpiWinnability,
                                        PlayerOption::FourColour,   PlayerOption::LargeIndices,   PlayerOption::LeftHanded,
                                        PlayerOption::ReducedMotion};

// The options page of Klondike's settings: its rows in order inside the page, and each toggle
// flips its own stored switch only, shows it, and tells the screens.
TEST_F(SOLPlayerFeaturesTest, EachOptionToggleStoresItsOwnSwitchAndShowsIt) {
  // Stored options outlast a test, and the expected values below are worked out from the defaults.
  for (PlayerOption option : kAllOptions) PlayerOptions::Set(option, PlayerOptions::Default(option));
  Launch(SOLRules::OneCard, 0);
  MenuEntry("Settings");
  eng::SceneObject* panel = Engine().find("MainCanvas/Solitaire/SOLPopups/SettingPopup/Window/Panel");
  ASSERT_NE(panel, nullptr);
  eng::SceneObject* page = panel->find("OptionsPage");
  EXPECT_FALSE(page->activeSelf());
  driver->tap(*panel->find("Options"));
  Settle(0.2);
  ASSERT_TRUE(page->activeInHierarchy());

  // World space has y up: each row lies below the one before and above the page's bottom.
  const eng::Rect pageRect = page->worldRect();
  // Holds the lower edge of the previous row, starting at the page's top. With a page at y 100 and
  // height 600 it starts at 700; a row at y 620 with height 80 just fits, and the next one may
  // reach up to 620.
  float above = pageRect.y + pageRect.height;
  for (PlayerOption option : kKlondikeOptions) {
    const eng::SceneObject* row = page->find(std::string("Rows/") + PlayerOptions::Name(option));
    ASSERT_TRUE(row->activeInHierarchy()) << PlayerOptions::Name(option);
    const eng::Rect rect = row->worldRect();
    EXPECT_LE(rect.y + rect.height, above) << PlayerOptions::Name(option) << " overlaps the row above";
    EXPECT_GE(rect.y, pageRect.y) << PlayerOptions::Name(option) << " leaves the page";
    above = rect.y;
  }
  EXPECT_FALSE(page->find("Rows/SpiWinnability")->activeSelf());

  std::vector<std::pair<PlayerOption, bool>> heard;
  // The listener holds references to locals of this test, so it has to be removed before they go
  // out of scope.
  const auto id = PlayerOptions::Changed().add([&](PlayerOption option, bool on) { heard.emplace_back(option, on); });
  for (PlayerOption option : kKlondikeOptions) {
    SCOPED_TRACE(PlayerOptions::Name(option));
    std::vector<bool> before;
    for (PlayerOption other : kAllOptions) before.push_back(PlayerOptions::Get(other));
    heard.clear();
    TapOption(PlayerOptions::Name(option));
    // Each round ends by tapping the toggle back, so an option is at its default when its turn
    // comes and the first tap gives the opposite.
    const bool on = !PlayerOptions::Default(option);
    for (std::size_t i = 0; i < std::size(kAllOptions); ++i)
      EXPECT_EQ(PlayerOptions::Get(kAllOptions[i]), kAllOptions[i] == option ? on : bool(before[i]));
    // Exactly one message for the tap: a second one, or one for another option, would make the
    // lists differ.
    EXPECT_EQ(heard, (std::vector<std::pair<PlayerOption, bool>>{{option, on}}));
    const eng::SceneObject* toggle = page->find(std::string("Rows/") + PlayerOptions::Name(option) + "/Toggle");
    EXPECT_EQ(toggle->sprite(), on ? "button_round_green" : "button_round_grey");
    EXPECT_EQ(toggle->find("Icon")->sprite(), on ? "icon_check" : "icon_close");
    TapOption(PlayerOptions::Name(option));
    EXPECT_EQ(PlayerOptions::Get(option), PlayerOptions::Default(option));
  }
  PlayerOptions::Changed().remove(id);

  driver->tap(*page->find("Back"));
  Settle(0.2);
  EXPECT_FALSE(page->activeSelf());
  // This time the popup is closed while the options page is showing, so the reopening below has a
  // page to reset.
  driver->tap(*panel->find("Options"));
  driver->tap(*page->find("Close"));
  Settle(0.5);
  MenuEntry("Settings");
  EXPECT_FALSE(page->activeSelf()) << "the popup opens on its first page";
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
