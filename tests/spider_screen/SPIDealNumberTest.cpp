#include <filesystem>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/ScopedLogCapture.h"
#include "shell/DealNumberPopup.h"
#include "shell/PlayerOptions.h"
#include "shell/StatisticsStore.h"
#include "spider_play/SPIDealCard.h"
#include "spider_play/SPIDealChoice.h"
#include "spider_play/SPINewGame.h"
#include "spider_play/SPIRuleSet.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

constexpr SPIType kTypes[] = {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit};

// Deal numbers, "Play deal…" and "Restart this deal" on the headless Spider screen over the
// shipped library.
class SPIDealNumberTest : public SPIScreenTest {
 protected:
  void SetUp() override { PlayerOptions::Set(PlayerOption::DealNumber, true); }
  void TearDown() override { PlayerOptions::Set(PlayerOption::DealNumber, true); }
  RuleStatistics Stats(RuleSet rules) const { return Data().Statistics().Get(rules); }
  DealNumberPopup& Pad() const { return *Engine().findComponent<DealNumberPopup>(); }
  SPINewGame& Dialog() const { return *Engine().findComponent<SPINewGame>(); }
  void MenuEntry(const char* entry) {
    driver->tap(*UI().object().find("PaneBot/Menu"));
    Settle(0.5);
    driver->tap(*UI().object().find(std::string("SideMenu/") + entry));
    Settle(0.5);
  }
  void TypeNumber(const std::string& digits) {
    while (!Pad().Digits().empty()) driver->tap(*Pad().object().find("Window/Panel/Pad/Delete"));
    for (char d : digits) driver->tap(*Pad().object().find(std::string("Window/Panel/Pad/Digit") + d));
    driver->tap(*Pad().object().find("Window/Panel/Pad/Ok"));
    driver->step(0.1f);
  }
  void RunNewScreen() {
    driver->step(0.1f);
    driver->step(0.1f);
    for (int i = 0; i < 100 && (UI().IsStarting() || UI().DealCard()->IsDealing()); ++i) driver->advance(0.1);
    Settle(1.0);
  }
  std::string Label() const {
    const eng::SceneObject* label = UI().object().find("Deal");
    return label->activeSelf() ? label->text()->value() : std::string();
  }
  std::array<std::vector<int>, kSPIColumnCount> Columns() const {
    std::array<std::vector<int>, kSPIColumnCount> columns;
    for (int c = 0; c < kSPIColumnCount; ++c) columns[static_cast<std::size_t>(c)] = ColumnIndices(ColumnAt(c));
    return columns;
  }
  // The board is library deal index of the suit count, as dealt, with nothing played yet.
  void ExpectDealt(SPIType type, int index) {
    EXPECT_EQ(Data().TypePlaying(), type);
    EXPECT_EQ(Data().GetIndexDeckCanWin(), index);
    EXPECT_EQ(Data().GetStepCount(), 0);
    SPIDeck expected(type);
    ASSERT_TRUE(Deck().Library().LayOutDeal(type, index, expected));
    for (int c = 0; c < kSPIColumnCount; ++c)
      EXPECT_EQ(Deck().GetCardPlay(ColumnAt(c)), expected.Pile(static_cast<SPIPileName>(c))) << "column " << c;
    EXPECT_EQ(Deck().GetSizeDeck(), 50);
    EXPECT_EQ(Records(), "");
  }
};

// The first, a middle and the last record of every file of every suit count: the number is the
// suit count's code, the file's digit and the record, and names that deal again.
TEST_F(SPIDealNumberTest, EveryFilesFirstMiddleAndLastRecordRoundTrips) {
  MakeData();
  const struct {
    SPIType type;
    int code;
  } sets[] = {{SPIType::SPIOneSuit, 5}, {SPIType::SPITwoSuit, 6}, {SPIType::SPIFourSuit, 7}};
  for (const auto& set : sets) {
    const SOLITAIRE::LibraryIndex& places = Deck().Library().Places(set.type);
    ASSERT_EQ(places.FileCount(), 10);
    for (int file = 0; file < places.FileCount(); ++file) {
      const int size = places.FileSize(file);
      ASSERT_EQ(size, 1000);
      for (int record : {0, size / 2, size - 1}) {
        SCOPED_TRACE(testing::Message() << set.code << " file " << file << " record " << record);
        const std::optional<int> index = places.IndexOf({file, record});
        ASSERT_TRUE(index);
        const std::int32_t number = set.code * 100000 + file * 10000 + record;
        EXPECT_EQ(Deck().GetDealNumber(set.type, *index), number);
        const auto deal = Deck().FindDeal(number);
        ASSERT_TRUE(deal);
        EXPECT_EQ(deal->type, set.type);
        EXPECT_EQ(deal->index, *index);
      }
    }
  }
  // Numbers of no Spider deal: Klondike's, records beyond a file, codes of no rule set.
  for (std::int32_t number : {100000, 310001, 501000, 609999, 791000, 800000, 0, 999999})
    EXPECT_FALSE(Deck().FindDeal(number)) << number;
}

// A deal typed on the pad is dealt exactly, switching the suit count when the number names
// another one; the game left for it counts as lost. The keyboard types too.
TEST_F(SPIDealNumberTest, PlayDealDealsTheDealOfTheNumberInItsSuitCount) {
  Launch(SPIType::SPIOneSuit, 3);
  EXPECT_EQ(Label(), "Deal 500003");
  EXPECT_EQ(Deck().GetCurrentDealNumber(), 500003);
  PressStock();
  Settle(1.0);
  MenuEntry("PlayDeal");
  ASSERT_FALSE(Pad().IsHidden());
  TypeNumber("740999");
  RunNewScreen();
  const std::optional<int> index = Deck().Library().Places(SPIType::SPIFourSuit).IndexOf({4, 999});
  ASSERT_TRUE(index);
  ExpectDealt(SPIType::SPIFourSuit, *index);
  EXPECT_EQ(Label(), "Deal 740999");
  EXPECT_EQ(Stats(RuleSet::SpiderOneSuit).Played(), 1);
  EXPECT_FALSE(Stats(RuleSet::SpiderOneSuit).IsOpen());
  EXPECT_EQ(Stats(RuleSet::SpiderFourSuits).Played(), 0);

  MenuEntry("PlayDeal");
  driver->engine().input().typeText("6x00012");
  driver->engine().input().pressKey(eng::Input::Key::Enter);
  driver->step(0.1f);
  RunNewScreen();
  ExpectDealt(SPIType::SPITwoSuit, 12);
  EXPECT_EQ(Label(), "Deal 600012");
  // The new game is resumed as it was after a restart of the process, number and all.
  Relaunch();
  EXPECT_EQ(Label(), "Deal 600012");
}

TEST_F(SPIDealNumberTest, ANumberOfNoSpiderDealGetsAPlainMessageAndChangesNothing) {
  Launch(SPIType::SPITwoSuit, 7);
  PressStock();
  Settle(1.0);
  const auto before = Columns();
  const SPIGamePlayManagerUI* screen = &UI();
  MenuEntry("PlayDeal");
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {{"100000", "There is no deal 100000."},
               {"301999", "There is no deal 301999."},
               {"501000", "There is no deal 501000."},
               {"800000", "There is no deal 800000."},
               {"12", "A deal number has six digits."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeNumber(c.typed);
    Settle(1.0);
    EXPECT_EQ(Pad().Message(), c.message);
    EXPECT_EQ(&UI(), screen) << "the screen was reloaded";
    EXPECT_FALSE(Pad().IsHidden());
  }
  driver->pressBack();
  Settle(0.5);
  EXPECT_TRUE(Pad().IsHidden());
  EXPECT_EQ(Columns(), before);
  EXPECT_EQ(Data().TypePlaying(), SPIType::SPITwoSuit);
  EXPECT_EQ(Deck().GetCurrentDealNumber(), 600007);
  EXPECT_EQ(Data().GetStepCount(), 1);
  EXPECT_TRUE(Stats(RuleSet::SpiderTwoSuits).IsOpen());
}

TEST_F(SPIDealNumberTest, RestartDealsTheSameDealAgainFromTheStartInEverySuitCount) {
  for (SPIType type : kTypes) {
    SCOPED_TRACE(static_cast<int>(type));
    MakeData(type, 21);
    Data().ClearGameSave();  // the store keeps the last suit count's game
    Launch(type, 21);
    PressStock();
    Settle(1.0);
    ASSERT_EQ(Data().GetStepCount(), 1);
    MenuEntry("Restart");
    RunNewScreen();
    ExpectDealt(type, 21);
    EXPECT_EQ(Label(), "Deal " + std::to_string(*Deck().GetDealNumber(type, 21)));
    EXPECT_EQ(Stats(RuleSetOf(type)).Played(), 1);
    EXPECT_FALSE(Stats(RuleSetOf(type)).IsOpen());
  }
}

// The switch hides the number on the board at once and on the win dialog; the new-game dialog
// never shows it.
TEST_F(SPIDealNumberTest, TheWinDialogNamesTheDealAndTheSwitchHidesBoth) {
  Layout layout;
  layout.completeRuns = 7;
  layout.stockRows = 0;
  layout.columns[0] = {"KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"};
  layout.columns[1] = {"AS"};
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    MakeSaved(layout);
    Data().SetDealNumber(520503);
    PlayerOptions::Set(PlayerOption::DealNumber, true);
    OpenScreen();
    Settle(0.5);
    EXPECT_EQ(Label(), "Deal 520503");
    PlayerOptions::Set(PlayerOption::DealNumber, shown);
    EXPECT_EQ(Label(), shown ? "Deal 520503" : "");
    const eng::SceneObject* winLabel = Dialog().object().find("Window/Panel/Deal");
    Dialog().Show(true, "NEW GAME", false);
    EXPECT_FALSE(winLabel->activeSelf());
    Dialog().Show(false);
    Settle(0.5);
    Tap(*Top(SPIColumn::_2));
    for (int i = 0; i < 400 && !Dialog().IsShown(); ++i) Settle(0.1);
    ASSERT_TRUE(Dialog().IsShown());
    ASSERT_EQ(Dialog().GetTitle(), "YOU WIN");
    EXPECT_EQ(winLabel->activeSelf(), shown);
    if (shown) EXPECT_EQ(winLabel->text()->value(), "Deal 520503");
  }
}

// Without a library for the suit count the deal is shuffled: no number, and no restart.
TEST_F(SPIDealNumberTest, AShuffledDealShowsNoNumberAndCannotBeRestarted) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "spi-deal-number-no-library";
  std::filesystem::create_directories(empty);
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(empty.string(), "user-data"));
  {
    eng::ScopedLogCapture quiet;
    MakeData(SPIType::SPIOneSuit, 0);
  }
  Launch(SPIType::SPIOneSuit);
  ASSERT_EQ(Deck().LibraryDeals(SPIType::SPIOneSuit), nullptr);
  EXPECT_EQ(Deck().GetCurrentDealNumber(), std::nullopt);
  EXPECT_EQ(Label(), "");
  PressStock();
  Settle(1.0);
  const auto before = Columns();
  const SPIGamePlayManagerUI* screen = &UI();
  EXPECT_FALSE(Engine().findComponent<SPIDealChoice>()->RestartDeal());
  RunNewScreen();
  EXPECT_EQ(&UI(), screen);
  EXPECT_EQ(Columns(), before);
  EXPECT_EQ(Data().GetStepCount(), 1);
}

}  // namespace
}  // namespace VOK::SPIDER::test
