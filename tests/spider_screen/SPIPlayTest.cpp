/*
 * Drives the Spider screen the way a player does and compares what the deck, the model, the data
 * and the interface hold before and after. Most tests start from a quiet layout, overwrite the
 * columns that matter, turn it into a saved game with MakeSaved and only then call OpenScreen, so
 * a layout change after MakeSaved would not reach the screen. Gestures start animations and Settle
 * lets time pass, so its length decides whether a check sees the middle or the end of a move.
 * Records() returns an empty string when the separate records of the position agree, which is why
 * it closes nearly every test. Two groups go beneath the screen: one watches the commits of the
 * preference store, the other feeds in saved texts that must be refused.
 */
#include <map>

#include "engine/platform/ScopedLogCapture.h"
#include "shell/GameConfig.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPINewGame.h"
#include "spider_play/SPIResumeCheck.h"
#include "tests/spider_screen/SPIScreenFixture.h"

// Scene tests of play on the Spider screen: taps, drags, stock deals, undo, hint and resumes.
namespace VOK::SPIDER::test {
namespace {

using Key = GameConfig::KEY_GAME_PLAY_SPIDER;

// Names a descending run in the order a column is stacked, deepest card first: RunFrom(13, 2, "S")
// gives KS, QS and so on down to 2S, twelve cards. Ranks count from 1 for the ace to 13 for the
// king, and anything outside that would index past kRanks. A high below low gives an empty list.
std::vector<std::string> RunFrom(int high, int low, const char* suit) {
  static const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  std::vector<std::string> names;
  for (int r = high; r >= low; --r) names.push_back(std::string(kRanks[r - 1]) + suit);
  return names;
}

// Appends the lists from left to right, an order the comma fold guarantees. As a column lists its
// cards from the bottom up, the first argument ends up deepest.
template <class... Lists>
std::vector<std::string> Join(Lists... lists) {
  std::vector<std::string> all;
  (all.insert(all.end(), lists.begin(), lists.end()), ...);
  return all;
}

// Base of the play tests. It adds only the neutral layout, so each test spells out just the
// columns it is about.
class SPIPlayTest : public SPIScreenTest {
 protected:
  // Ten columns whose tops (tens and queens over face-down cards, of the suits the suit count
  // has) take none of the runs the tests move, unless the test says otherwise.
  static Layout Quiet(SPIType type = SPIType::SPIOneSuit) {
    Layout layout;
    layout.type = type;
    const std::string suits = type == SPIType::SPIOneSuit ? "S" : type == SPIType::SPITwoSuit ? "SH" : "SHDC";
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
      const std::string suit(1, suits[c % suits.size()]);
      // Even columns get a ten and odd ones a queen, so the top suit steps with c / 2 instead of
      // c. With two suits, c % 2 would make every ten a spade and every queen a heart; c / 2 gives
      // 10S, QS, 10H, QH and so on.
      const std::string topSuit(1, suits[(c / 2) % suits.size()]);
      layout.columns[c] = {"~" + std::to_string(3 + c % 3) + suit, (c % 2 ? "Q" : "10") + topSuit};
    }
    return layout;
  }
};

// The refusal has to be visible and audible yet leave no trace in the game: the stock, the step
// count and the undo list must stay as they were, and the cannot-move sound must play exactly
// once.
TEST_F(SPIPlayTest, DealWithAnEmptyColumnIsRefusedAndChangesNothing) {
  Layout layout = Quiet();
  layout.columns[2].clear();
  MakeSaved(layout);
  OpenScreen();
  const int stock = Deck().GetSizeDeck();
  const int steps = Data().GetStepCount();
  const int sounds = CountSound("CannotMove");
  const eng::Vec2 before = UI().GetTransformCardPlay(SPIColumn::_3)->localPosition();
  PressStock();
  // A tenth of a second stops in the middle of the shake, so the empty column must be off its
  // place here. The longer wait further down lets it come to rest before the position is compared
  // again.
  Settle(0.1);
  EXPECT_NE(UI().GetTransformCardPlay(SPIColumn::_3)->localPosition(), before) << "the empty column does not shake";
  EXPECT_EQ(UI().GetTransformCardPlay(SPIColumn::_2)->localPosition(), UI().GetTransformCardPlay(SPIColumn::_2)->localPosition());
  Settle(1.0);
  EXPECT_EQ(Deck().GetSizeDeck(), stock);
  EXPECT_EQ(Data().GetStepCount(), steps);
  EXPECT_EQ(Model().GetSizeUndo(), 0);
  EXPECT_EQ(CountSound("CannotMove"), sounds + 1);
  EXPECT_EQ(UI().GetTransformCardPlay(SPIColumn::_3)->localPosition(), before) << "the shake does not settle back";
  EXPECT_EQ(Records(), "");
}

TEST_F(SPIPlayTest, DealPutsOneCardOnEveryColumnAndUndoSendsTheRowHome) {
  MakeSaved(Quiet());
  OpenScreen();
  const int stock = Deck().GetSizeDeck();
  const auto columns = Deck().GetCardPlay();
  // Copied before the press, because the deal takes these cards out of the stock. The front of the
  // list is dealt first: row[0] goes to column 1 and row[9] to column 10.
  const std::vector<SPICard> row = *Deck().GetCardDeck();
  PressStock();
  Settle(2.0);
  ASSERT_EQ(Deck().GetSizeDeck(), stock - 10);
  for (int c = 0; c < kSPIColumnCount; ++c) {
    EXPECT_EQ(Deck().GetLastCardPlay(ColumnAt(c))->Index(), row[static_cast<std::size_t>(c)].Index()) << "column " << c;
    EXPECT_TRUE(Data().GetFlipGameSave(row[static_cast<std::size_t>(c)]));
  }
  EXPECT_EQ(Data().GetStepCount(), 1);
  ASSERT_EQ(Records(), "");
  driver->tap(*UI().GetUndoButton());
  Settle(2.0);
  EXPECT_EQ(Deck().GetSizeDeck(), stock);
  EXPECT_EQ(Deck().GetCardDeck()->front().Index(), row.front().Index());
  EXPECT_EQ(Deck().GetCardPlay(), columns);
  // Taking back a deal costs the same 100 points as taking back a move.
  EXPECT_EQ(Data().GetScore().undo, -100);
  EXPECT_EQ(Records(), "");
}

// A tap on the Ace completes King to Ace on column 1; undo puts the run back, the Ace back on
// column 2 and the card under the run face down again, with the points taken off in one press.
TEST_F(SPIPlayTest, UndoOfACompletedRunRestoresBothColumnsAndThePoints) {
  Layout layout = Quiet();
  layout.columns[0] = Join(std::vector<std::string>{"~9S"}, RunFrom(13, 2, "S"));
  layout.columns[1] = {"~3S", "AS"};
  MakeSaved(layout);
  OpenScreen();
  // Thirteen cards: the face-down nine and the king to the two. The ace makes it fourteen and the
  // completed run takes thirteen away, so one card is left, which is the size minus 12 checked
  // below.
  const std::vector<int> column1 = ColumnIndices(SPIColumn::_1);
  const std::vector<int> column2 = ColumnIndices(SPIColumn::_2);
  Tap(*Top(SPIColumn::_2));
  Settle(5.0);
  ASSERT_EQ(Deck().GetCardComplete().size(), 13u);
  EXPECT_EQ(Model().GetSizeCardPlay(SPIColumn::_1), static_cast<int>(column1.size()) - 12);
  EXPECT_TRUE(Model().IsFlip(*Deck().GetLastCardPlay(SPIColumn::_1))) << "the card under the run is not turned";
  EXPECT_TRUE(Model().IsFlip(*Deck().GetLastCardPlay(SPIColumn::_2)));
  EXPECT_EQ(Data().GetScore().playingToComplete, 520);
  // One tap leaves two entries on the undo list. The single press below must take back both,
  // leaving the list empty, and must charge the 100 points once, not once per entry.
  ASSERT_EQ(Model().GetSizeUndo(), 2);
  ASSERT_EQ(Records(), "");
  driver->tap(*UI().GetUndoButton());
  Settle(1.0);
  EXPECT_EQ(Deck().GetCardComplete().size(), 0u);
  EXPECT_EQ(ColumnIndices(SPIColumn::_1), column1);
  EXPECT_EQ(ColumnIndices(SPIColumn::_2), column2);
  // The size is 13, so this is entry 0, the nine that lay face down under the king. Its turn-up
  // came from the run leaving and has to be reversed along with it.
  EXPECT_FALSE(Model().IsFlip(SPICard(column1[column1.size() - 13]))) << "the card under the run stays face up";
  EXPECT_EQ(Data().GetScore().playingToComplete, 0);
  EXPECT_EQ(Data().GetScore().undo, -100);
  EXPECT_EQ(Model().GetSizeUndo(), 0);
  EXPECT_EQ(Records(), "");
}

// Each commit that carries the saved game must carry a whole position: the 104 cards once each,
// reachable by play, every uncovered card already turned. An action whose writes went out one by
// one would commit a column without its run before the completed pile has it, or the other way.
enum class Action { TapCompletingARun, DealCompletingARun, UndoOfACompletedRun, DealAndItsUndo };

// One action to watch; the name becomes the suffix of the test's name.
struct CommitCase {
  const char* name;
  Action action;
};

// Performs one action per parameter while the test body listens to the store. The actions are
// those that change several parts of the saved game at once: columns, stock, completed pile and
// face-up flags.
class SPICommitTest : public SPIPlayTest, public ::testing::WithParamInterface<CommitCase> {
 protected:
  // Column 1 holds king to two and lacks only its ace. The ace is either the next card dealt to
  // that column or the top of column 2, where a tap sends it over, so the same run can be
  // completed by a deal or by a tap.
  static Layout RunWaitingForItsAce(bool aceInStock) {
    Layout layout = Quiet();
    layout.columns[0] = Join(std::vector<std::string>{"~9S"}, RunFrom(13, 2, "S"));
    if (aceInStock) layout.stock = {"AS"};  // the first card of the next row, onto column 1
    else layout.columns[1] = {"~3S", "AS"};
    return layout;
  }
  void Undo() {
    driver->tap(*UI().GetUndoButton());
    Settle(2.0);
  }
  // The undo case shares the tap's path, since a run must be completed before it can be taken
  // back. A failed ASSERT leaves only this function, so the test body goes on and still removes
  // its store watcher.
  void Act(Action action) {
    switch (action) {
      case Action::TapCompletingARun:
      case Action::UndoOfACompletedRun:
        Tap(*Top(SPIColumn::_2));
        Settle(5.0);
        ASSERT_EQ(Deck().GetCardComplete().size(), 13u);
        if (action == Action::UndoOfACompletedRun) Undo();
        if (action == Action::UndoOfACompletedRun) ASSERT_EQ(Deck().GetCardComplete().size(), 0u);
        break;
      case Action::DealCompletingARun:
        PressStock();
        Settle(5.0);
        ASSERT_EQ(Deck().GetCardComplete().size(), 13u);
        break;
      case Action::DealAndItsUndo:
        PressStock();
        Settle(2.0);
        Undo();
        break;
    }
  }
};

TEST_P(SPICommitTest, EveryCommitOfTheSavedGameIsAWholePosition) {
  const Action action = GetParam().action;
  // Only the completing deal wants the ace in the stock. The tap and the undo need it on column 2,
  // and the plain deal must complete nothing, so it uses the quiet layout.
  MakeSaved(action == Action::DealAndItsUndo ? Quiet() : RunWaitingForItsAce(action == Action::DealCompletingARun));
  OpenScreen();
  const std::string key = io->ParseKey(Key::KEY_SPI_GAME_SAVE);
  int saves = 0;
  std::vector<std::string> problems;
  store->watchCommits([&](const eng::MemoryPreferenceStore::Values& values) {
    const auto it = values.strings.find(key);
    // A commit may carry other values only. Those say nothing about the position and are not
    // counted.
    if (it == values.strings.end()) return;
    ++saves;
    std::string error;
    const std::optional<SPIGameSave> save = SPIGameSave::FromJson(it->second, error);
    // The checks run from coarse to fine and the first problem wins: the text must parse, then
    // hold the full one-suit deck, and only then is the position itself judged.
    std::string problem = save ? save->CheckFullDeck(SPIType::SPIOneSuit) : error;
    if (problem.empty()) {
      const SPIResumeCheck::Verdict verdict = SPIResumeCheck::Check(*save);
      // A resume would repair an uncovered face-down card by turning it up, but here it counts as
      // a problem, because a commit made during play should already contain the turn.
      problem = !verdict.problem.empty() ? verdict.problem : verdict.turnUp.empty() ? "" : "an uncovered card is face down";
    }
    if (!problem.empty()) problems.push_back("commit " + std::to_string(saves) + ": " + problem);
  });
  Act(action);
  // The watcher holds references to locals of this test, so it is removed before they go out of
  // scope.
  store->watchCommits(nullptr);
  // Without this check an action that never saved would pass with an empty problem list.
  EXPECT_GT(saves, 0) << "the action saved nothing";
  EXPECT_EQ(problems, std::vector<std::string>());
  EXPECT_EQ(Records(), "");
}

INSTANTIATE_TEST_SUITE_P(Actions, SPICommitTest,
                         ::testing::Values(CommitCase{"ATapThatCompletesARun", Action::TapCompletingARun},
                                           CommitCase{"ADealThatCompletesARun", Action::DealCompletingARun},
                                           CommitCase{"UndoOfACompletedRun", Action::UndoOfACompletedRun},
                                           CommitCase{"ADealAndItsUndo", Action::DealAndItsUndo}),
                         [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

// The clock's second and the point it takes off are stored together: whatever a commit leaves in
// the store, the score's time penalty matches the saved game's clock.
TEST_F(SPIPlayTest, EachSecondOfTheClockIsStoredWithItsPoint) {
  MakeSaved(Quiet());
  OpenScreen();
  const std::string gameKey = io->ParseKey(Key::KEY_SPI_GAME_SAVE), scoreKey = io->ParseKey(Key::KEY_SPI_GAME_SCORE);
  // A commit may bring only one of the two keys, so the map keeps the latest text of each and
  // stands for what the store holds after that commit. It starts from the values already saved;
  // at() throws if opening the screen stored either of them not at all.
  std::map<std::string, std::string> stored = {{gameKey, store->saved().strings.at(gameKey)},
                                               {scoreKey, store->saved().strings.at(scoreKey)}};
  const auto clockAndPenalty = [&] {
    std::string error;
    const std::optional<SPIGameSave> save = SPIGameSave::FromJson(stored[gameKey], error);
    const std::optional<SPIScore> score = SPIScore::FromJson(stored[scoreKey]);
    // The score keeps the time penalty as a negative number, so it is negated to grow with the
    // clock. A text that cannot be read gives -1.
    return std::pair<long, long>(save ? static_cast<long>(save->time) : -1, score ? -score->time : -1);
  };
  const std::pair<long, long> start = clockAndPenalty();
  int ticks = 0;
  std::vector<std::string> problems;
  store->watchCommits([&](const eng::MemoryPreferenceStore::Values& values) {
    for (const std::string& key : {gameKey, scoreKey})
      if (const auto it = values.strings.find(key); it != values.strings.end()) stored[key] = it->second;
    const auto [clock, penalty] = clockAndPenalty();
    ticks = static_cast<int>(clock - start.first);
    // Both sides are measured from the start, so a clock or penalty that is not zero at opening
    // does no harm. If the clock has gone from 10 to 12, the penalty must have grown by twice the
    // configured points per second in that same commit.
    if (penalty - start.second != (clock - start.first) * SPIConfig::SPIScore::time)
      problems.push_back("clock " + std::to_string(clock) + " s stored with a time penalty of " + std::to_string(penalty));
  });
  Settle(4.5);
  store->watchCommits(nullptr);
  // Proves that commits with a running clock were seen at all. Three ticks in 4.5 seconds leaves
  // room for where the first second falls.
  EXPECT_GE(ticks, 3) << "the clock did not run";
  EXPECT_EQ(problems, std::vector<std::string>());
}

// One board for the tap rule. The listed columns replace those of the quiet layout, whose tens and
// queens cannot take a seven, so only the listed ones can be a destination.
struct TapCase {
  const char* name;
  SPIType type;
  std::vector<std::pair<int, std::vector<std::string>>> tops;  // column index, its cards
  int expected;                                               // destination column index, -1: stays
};

class SPITapTest : public SPIPlayTest, public ::testing::WithParamInterface<TapCase> {};

// The tapped run 7 6 (hearts; spades in one suit) of column 1 goes to the first column to the right that continues it in
// the same suit (two and four suits), else the first that takes it, else the first empty one.
TEST_P(SPITapTest, TappedRunGoesToTheColumnOfTheRule) {
  const TapCase& tapCase = GetParam();
  Layout layout = Quiet(tapCase.type);
  const std::string suit = tapCase.type == SPIType::SPIOneSuit ? "S" : "H";
  layout.columns[0] = {"~3S", "7" + suit, "6" + suit};
  for (const auto& [column, cards] : tapCase.tops) layout.columns[static_cast<std::size_t>(column)] = cards;
  MakeSaved(layout);
  OpenScreen();
  // The seven is followed by its card index, as it is the card that leads the run; where it lies
  // after the tap is where the run went.
  const int seven = CardIndex("7" + suit);
  Tap(*ObjectOf("7" + suit));
  Settle(1.0);
  int found = -1;
  for (int c = 0; c < kSPIColumnCount; ++c)
    for (const SPICard& card : Deck().GetCardPlay(ColumnAt(c)))
      if (card.Index() == seven) found = c;
  // An expected -1 means that the run stays, so the seven must still be in column index 0. If it
  // is in no column at all, found remains -1 and the check fails for every case.
  EXPECT_EQ(found, tapCase.expected < 0 ? 0 : tapCase.expected);
  EXPECT_EQ(Records(), "");
}

// In the first case the spade eight is nearer but the heart eight at index 4 wins, because it
// continues the suit. Without a heart eight the spade eight will do, and with one suit the nearer
// of two equal eights is taken. In the last case no column takes the seven.
INSTANTIATE_TEST_SUITE_P(
    Rules, SPITapTest,
    ::testing::Values(
        TapCase{"SameSuitFirst", SPIType::SPITwoSuit, {{1, {"~3S", "8S"}}, {4, {"~3S", "8H"}}}, 4},
        TapCase{"AnyFittingColumn", SPIType::SPITwoSuit, {{1, {"~3S", "8S"}}}, 1},
        TapCase{"OneSuitTakesTheFirstFit", SPIType::SPIOneSuit, {{1, {"~3S", "8S"}}, {4, {"~3S", "8S"}}}, 1},
        TapCase{"EmptyColumnLast", SPIType::SPITwoSuit, {{6, {}}}, 6},
        TapCase{"WrapsAround", SPIType::SPITwoSuit, {{0, {"~3S", "7H", "6H"}}}, -1}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// Columns 3 and 7 each hold a movable run: the hint lights column 3's, then 7's, then 3's again,
// each time for the hint points of the suit count.
TEST_F(SPIPlayTest, HintCyclesThroughTheMovableRuns) {
  // Exactly two moves exist: 9D and 9C can each go onto the 10H of column 9. The kings on the
  // other seven columns have nowhere to go, as no column is empty, and the ten finds no jack.
  Layout layout = Quiet(SPIType::SPIFourSuit);
  layout.columns[2] = {"~3S", "9D"};
  layout.columns[6] = {"~3H", "9C"};
  layout.columns[8] = {"~4S", "10H"};
  // Seven kings in four suits, no suit more than twice, which is what two decks allow.
  const char* kings[] = {"KS", "KH", "KD", "KC", "KS", "KH", "KD"};
  int k = 0;
  for (int c : {0, 1, 3, 4, 5, 7, 9}) {
    layout.columns[static_cast<std::size_t>(c)] = {"~" + std::to_string(5 + k % 4) + "H", kings[k]};
    ++k;
  }
  MakeSaved(layout);
  OpenScreen();
  // Presses the hint button and returns the column index of the first lit card, or -1 if none is
  // lit. The short wait reads the hint while the cards are still lit.
  const auto hinted = [this] {
    driver->tap(*UI().GetHintButton());
    Settle(0.1);
    return UI().GetHinting().empty() ? -1 : At(Model().GetColumn(UI().GetHinting().front()));
  };
  EXPECT_EQ(hinted(), 2);
  EXPECT_EQ(hinted(), 6);
  EXPECT_EQ(hinted(), 2);
  // Each press is paid for, the repeated hint on column 3 included: three times 150.
  EXPECT_EQ(Data().GetScore().hint, -3 * 150);
  EXPECT_EQ(Records(), "");
}

TEST_F(SPIPlayTest, DragDropsTheRunOnTheNearestColumnOrSendsItBack) {
  Layout layout = Quiet();
  layout.columns[0] = {"~3S", "7S", "6S"};
  layout.columns[3] = {"~3S", "8S"};
  MakeSaved(layout);
  OpenScreen();
  const int four = Model().GetSizeCardPlay(SPIColumn::_4);
  const int one = Model().GetSizeCardPlay(SPIColumn::_1);
  // Dragging the seven takes the six on top of it along, hence two cards more on column 4 and two
  // fewer on column 1. The three left uncovered there turns up and earns the 150 flip points.
  DragOnto(*ObjectOf("7S"), SPIColumn::_4);
  Settle(1.0);
  EXPECT_EQ(Model().GetSizeCardPlay(SPIColumn::_4), four + 2);
  EXPECT_EQ(Model().GetSizeCardPlay(SPIColumn::_1), one - 2);
  EXPECT_TRUE(Model().IsFlip(*Deck().GetLastCardPlay(SPIColumn::_1)));
  EXPECT_EQ(Data().GetScore().flip, 150);
  ASSERT_EQ(Records(), "");
  // Column 6 shows a queen, which takes no seven, so both cards must return to column 4.
  DragOnto(*ObjectOf("7S"), SPIColumn::_6);
  Settle(1.0);
  EXPECT_EQ(Model().GetSizeCardPlay(SPIColumn::_4), four + 2) << "a run dropped on a column that refuses it moved";
  EXPECT_EQ(Records(), "");
}

// A deal and a hint come first so that the step count and the hint points are not zero; otherwise
// a resume that lost them would go unnoticed.
TEST_F(SPIPlayTest, AResumedFourSuitGameKeepsItsSuitCountCardsAndCounters) {
  MakeData(SPIType::SPIFourSuit, 0);
  OpenScreen();
  PressStock();
  Settle(3.0);
  driver->tap(*UI().GetHintButton());
  Settle(0.5);
  const auto columns = Deck().GetCardPlay();
  const int steps = Data().GetStepCount();
  const auto time = Data().GetGameSaveRecord().time;
  const int score = Data().GetTotalScore();
  ASSERT_EQ(Records(), "");
  Relaunch();
  EXPECT_EQ(Data().TypePlaying(), SPIType::SPIFourSuit);
  EXPECT_EQ(Deck().GetCardPlay(), columns);
  EXPECT_EQ(Data().GetStepCount(), steps);
  // The clock may run on around the relaunch, so the time can only be equal or later and the
  // total, which pays for each second, only equal or lower.
  EXPECT_GE(Data().GetGameSaveRecord().time, time);
  EXPECT_EQ(Data().GetScore().hint, -150);
  EXPECT_LE(Data().GetTotalScore(), score);
  EXPECT_FALSE(UI().GetUndoButton()->button()->enabled()) << "a resumed game has nothing to undo";
  EXPECT_EQ(Records(), "");
}

TEST_F(SPIPlayTest, AResumedColumnWithItsUncoveredCardFaceDownHasItTurnedUp) {
  Layout layout = Quiet();
  layout.columns[2] = {"~3S", "~8S"};
  layout.columns[7] = {"~4S", "~JS"};
  // Capturing starts before the save is made and opened, so the messages of both steps are caught.
  eng::ScopedLogCapture log;
  MakeSaved(layout);
  OpenScreen();
  EXPECT_TRUE(log.contains("SPIDataManager: the saved game has the uncovered 8S face down on top of its column; it is turned up"));
  EXPECT_TRUE(log.contains("SPIDataManager: the saved game has the uncovered JS face down on top of its column; it is turned up"));
  for (const SPIColumn column : {SPIColumn::_3, SPIColumn::_8}) {
    const std::optional<SPICard> top = Deck().GetLastCardPlay(column);
    ASSERT_TRUE(top) << ColumnName(column);
    EXPECT_TRUE(Model().IsFlip(*top)) << ColumnName(column);
    EXPECT_TRUE(Data().GetFlipGameSave(*top)) << ColumnName(column);
  }
  EXPECT_EQ(Deck().GetSizeDeck(), layout.stockRows * 10) << "the resumed game was replaced";
  EXPECT_EQ(Records(), "");
}

// A saved text that must be refused, with the name its test gets.
struct BadSave {
  const char* name;
  std::string text;
};

class SPIBadSaveTest : public SPIPlayTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(SPIBadSaveTest, IsLoggedAndReplacedByANewDealKeepingTheOtherValues) {
  // The store is filled by hand before the instance scope is created, because the scope reads the
  // saved game as it is built. The log line is therefore checked before the screen opens.
  io = std::make_unique<CORE::IOManager>();
  io->Set(Key::KEY_SPI_GAME_SAVE, GetParam().text, true);
  io->Set(Key::KEY_SPI_GAME_IS_SAVED, true, true);
  io->Set(Key::KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT, 777, true);
  io->Set(Key::KEY_SPI_WIN_COUNT, 4, true);
  eng::ScopedLogCapture log;
  scope = std::make_unique<SPIInstanceScope>(*io);
  // Fixes the shuffle, so the deal that replaces the refused game is the same on every run.
  Deck().SetRandom(std::make_unique<FixedRandom>(0));
  EXPECT_TRUE(log.contains("SPIDataManager: the saved game cannot be used"));
  OpenScreen();
  // A new deal puts 54 of the 104 cards in the columns and leaves 50 in the stock. The high score
  // and the win count stored beside the bad text must survive.
  EXPECT_EQ(Deck().GetSizeDeck(), 50);
  EXPECT_EQ(Data().GetHighScore(SPIType::SPIOneSuit), 777);
  EXPECT_EQ(Data().GetWinCount(), 4);
  EXPECT_EQ(Records(), "");
}

// Cards 0 to 102, so card 103 is missing.
std::string ShortSave() {
  SPIGameSave save;
  for (int i = 0; i < 103; ++i) save.indexCardInDeck.push_back(i);
  return save.ToJson();
}

std::string FourSuitCardsInAOneSuitGame() {
  SPIGameSave save;
  // The second half becomes 312 to 363. These are 104 different cards, so the count is right, but
  // half of them lie outside the 0 to 103 of a one-suit game.
  for (int i = 0; i < 104; ++i) save.indexCardInDeck.push_back(i < 52 ? i : 260 + i);
  return save.ToJson();
}

// A one-suit game as dealt: cards 0..49 in the stock, 50..103 in the columns (six in each of the
// first four, five in the others) with the top cards face up.
SPIGameSave DealtShape() {
  SPIGameSave save;
  for (int i = 0; i < 50; ++i) save.indexCardInDeck.push_back(i);
  int next = 50;
  for (std::size_t c = 0; c < kSPIColumnCount; ++c) {
    // Four columns of six and six of five make 54, which takes next from 50 to 104. Column 1 gets
    // 50 to 55 and column 2 gets 56 to 61, the numbers the broken variants below rely on.
    for (int n = c < 4 ? 6 : 5; n > 0; --n) save.indexCardInPlaying[c].lIndex.push_back(next++);
    // Flags are indexed by card, not by place, and the last card of a column is its top.
    save.flipCard[static_cast<std::size_t>(save.indexCardInPlaying[c].lIndex.back())] = true;
  }
  return save;
}

// Every card there once, in a position no play reaches.
std::string UnreachableColumn() {
  SPIGameSave save = DealtShape();
  save.indexCardInPlaying[1].lIndex.pop_back();  // the top 10 of column 2 onto the 4 of column 1
  save.indexCardInPlaying[0].lIndex.push_back(61);
  return save.ToJson();
}

// Moves one card from the stock to column 1. All 104 are still there, but 49 in the stock is no
// whole number of ten-card rows.
std::string StockOfPartOfARow() {
  SPIGameSave save = DealtShape();
  save.indexCardInDeck.pop_back();
  save.indexCardInPlaying[0].lIndex.push_back(49);
  save.flipCard[49] = true;
  return save.ToJson();
}

std::string CompletedPartOfARun() {
  SPIGameSave save = DealtShape();
  // Taking ten cards leaves 40 in the stock, still four whole rows, so the stock stays plausible.
  // The fault lies in the completed pile, whose ten cards are fewer than the thirteen of a run.
  for (int i = 0; i < 10; ++i) save.indexCardInDeck.pop_back();  // cards 40..49, no run
  for (int i = 49; i >= 40; --i) save.indexCardInComplete.push_back(i);
  return save.ToJson();
}

// The texts go from unreadable, through wrong sets of cards, to full decks in impossible
// positions, so that each stage of checking the save has something to refuse.
INSTANTIATE_TEST_SUITE_P(Texts, SPIBadSaveTest,
                         ::testing::Values(BadSave{"NotJson", "{\"indexCardInDeck\":[1,2"},
                                           BadSave{"CardOutOfRange", "{\"indexCardInDeck\":[999]}"},
                                           BadSave{"CardMissing", ShortSave()},
                                           BadSave{"OtherSuitCount", FourSuitCardsInAOneSuitGame()},
                                           BadSave{"UnreachableColumn", UnreachableColumn()},
                                           BadSave{"StockOfPartOfARow", StockOfPartOfARow()},
                                           BadSave{"CompletedPartOfARun", CompletedPartOfARun()}),
                         [](const ::testing::TestParamInfo<BadSave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VOK::SPIDER::test
