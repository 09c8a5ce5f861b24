/*
 * Runs the Klondike deck manager through dealing, resuming, single-card moves, solution replay and
 * library failures, against a data manager over an in-memory store. A test starts the managers,
 * lets StartGame or ResetSolitaireDeck fill the lists, then plays the screen's part with
 * DealIntoSave, because dealing by itself records only the deck area and the rule. From there
 * ExpectAgreement can compare the lists, the saved record and the flushed text. The number given
 * to Start, FirstRun or Restart fixes which library deal is drawn, so an expected board can be
 * looked up in the test library by that index.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/platform/ScopedLogCapture.h"
#include "solitaire/SOLUtils.h"
#include "tests/solitaire_play/SOLPlayFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using CORE::Card;
using Stay = SOLColumnStay;
using Pos = SOLCompletePosition;
using P = SOLPileName;

std::vector<int> Indices(const std::vector<Card>& cards) {
  std::vector<int> indices;
  for (const Card& card : cards) indices.push_back(card.Index());
  return indices;
}

// Adds to the shared fixture a way to read the board back as a deal string, so that a whole layout
// can be compared with a library deal in one expectation. Foundations are left out of that string,
// so tests that move cards there check them separately.
class SOLDeckManagerTest : public SOLPlayTest {
 protected:
  // The deal string laid out on the board lists: columns bottom first, then the deck area in
  // turning order (the reverse of the stock's part of the deal).
  std::string BoardAsDeal() const {
    std::vector<int> cards;
    for (int c = 0; c < kColumnCount; ++c) {
      const std::vector<int> column = Indices(deck->GetListCardPlaying(static_cast<Stay>(c)));
      cards.insert(cards.end(), column.begin(), column.end());
    }
    // The deck area keeps the next card to turn at index 0, while a deal string ends with that
    // card, so the list is walked backwards. With stock numbers ending in 8,3 the list starts 3,8.
    const std::vector<int> stock = Indices(deck->GetListCardInDeck());
    cards.insert(cards.end(), stock.rbegin(), stock.rend());
    std::string text;
    for (int i : cards) text += (text.empty() ? "" : ",") + std::to_string(i);
    return text;
  }
};

// Each case begins with FirstRun, so no saved game from the case before can be resumed in place of
// the new deal. The columns take 1+2+...+7 = 28 cards, which leaves 24 of the 52 for the deck
// area.
TEST_F(SOLDeckManagerTest, NewGameDealsTheDrawnLibraryDealOfTheRule) {
  const struct Case {
    SOLRules rules;
    int drawn;
  } cases[] = {{SOLRules::OneCard, 0}, {SOLRules::OneCard, 7}, {SOLRules::ThreeCard, 19}, {SOLRules::ThreeCard, 4}};
  for (const Case& c : cases) {
    FirstRun(c.drawn);
    data->SetRulesPlaying(c.rules);
    ASSERT_TRUE(deck->StartGame());
    const std::string& deal = library.Deals(c.rules)[static_cast<std::size_t>(c.drawn)].deal;
    EXPECT_EQ(BoardAsDeal(), deal);
    for (int col = 0; col < kColumnCount; ++col) EXPECT_EQ(deck->GetSizeCardPlaying(static_cast<Stay>(col)), col + 1);
    for (int p = 0; p < kCompleteCount; ++p) EXPECT_TRUE(deck->ColumnIsNull(static_cast<Pos>(p)));
    EXPECT_EQ(deck->GetSizeCardInDeck(), 24);
    // The text after the last comma of the deal is the card that index 0 must hold, which pins the
    // turning order independently of BoardAsDeal.
    EXPECT_EQ(std::to_string(deck->GetCardInDeck(0)->Index()), deal.substr(deal.rfind(',') + 1));
    EXPECT_EQ(deck->GetDeck(), deck->GetListCardInDeck());
    EXPECT_EQ(data->GetIndexDeckCanWin(), c.drawn);
    EXPECT_EQ(FlushedInt(Key::KEY_SOL_INDEX_DECK_CAN_WIN), c.drawn);
    // The cast relies on the rule and the draw type sharing the same numeric values.
    EXPECT_EQ(deck->GetSOLDeck().DrawType(), static_cast<SOLDrawType>(c.rules));
    // The step count is the number of comma-separated entries in the solution stored for this
    // deal.
    EXPECT_EQ(deck->GetStep(), static_cast<int>(SOLUtils::SplitComma(deck->GetLibrarySolution(c.rules, deal), 999).size()));
    // The screen has not dealt yet: the saved game holds the deck area and the rule.
    EXPECT_EQ(data->GetGameSaveRecord().CardInDeck, Indices(deck->GetListCardInDeck()));
    EXPECT_EQ(data->GetGameSaveRecord().RulesPlaying, static_cast<int>(c.rules));
    EXPECT_EQ(Flushed(), data->GetGameSaveRecord().ToJson());
    // The column cards enter the saved game only here, so the agreement check would be too early
    // before this call.
    DealIntoSave();
    ExpectAgreement("after the deal");
  }
}

// The deal is rebuilt from the stored deal index, which NewGame leaves in place. One card is moved
// first so that the lists differ from the dealt layout, and a reset that did nothing would be
// noticed.
TEST_F(SOLDeckManagerTest, RestartRebuildsTheSameDealAndItsSolution) {
  Start(5);
  NewDealtGame(SOLRules::ThreeCard);
  const std::string dealt = BoardAsDeal();
  const int steps = deck->GetStep();
  deck->ChangeCardDeckToPlaying(*deck->GetCardInDeck(0), Stay::Two);
  data->NewGame();  // what the request for the solution does before the screen reloads
  ASSERT_TRUE(deck->ResetSolitaireDeck());
  EXPECT_EQ(BoardAsDeal(), dealt);
  EXPECT_EQ(deck->GetStep(), steps);
  EXPECT_EQ(data->GetIndexDeckCanWin(), 5);
  EXPECT_EQ(data->GetGameSaveRecord().CardInDeck, Indices(deck->GetListCardInDeck()));
}

// Covers both ways to resume: over the managers still in memory, and over new ones that have only
// the flushed save to work from. The two moves beforehand make the board differ from the library
// deal, so a fresh deal could not pass for a resume.
TEST_F(SOLDeckManagerTest, ResumeRebuildsTheListsFromTheSavedGame) {
  Start(3);
  NewDealtGame();
  deck->ChangeCardDeckToPlaying(*deck->GetCardInDeck(2), Stay::Seven);
  deck->ChangeCardPlayingToComplete(*deck->GetLastCardPlaying(Stay::One), Stay::One, Pos::Club);
  const std::string board = BoardAsDeal();
  const int steps = deck->GetStep();

  ASSERT_TRUE(deck->StartGame());  // a resume in the same run keeps the rules board
  EXPECT_EQ(BoardAsDeal(), board);
  EXPECT_EQ(deck->GetStep(), steps);
  ExpectAgreement("resumed in the same run");

  // The new run would draw deal 9 if it dealt, so the stored index still being 3 shows that the
  // saved game was taken up.
  Restart(9);  // and in the next run
  ASSERT_TRUE(deck->StartGame());
  EXPECT_EQ(BoardAsDeal(), board);
  EXPECT_EQ(deck->GetSizeCardComplete(Pos::Club), 1);
  // The known solution's steps are not restored by a resume in a new run, unlike the resume above,
  // which kept the count.
  EXPECT_EQ(deck->GetStep(), 0);
  EXPECT_EQ(data->GetIndexDeckCanWin(), 3);
  ExpectAgreement("resumed in the next run");
}

// Every single-card move, one after another from a dealt game, changes the lists and the
// saved game alike; the moves that write leave the flushed text equal to the record.
TEST_F(SOLDeckManagerTest, EverySingleCardMoveKeepsListsAndSavedGameTogether) {
  // The cases form one chain: each starts where the one before left its card, so they cannot be
  // reordered or run alone. The moves apply no Klondike rules, which is why the same card can sit
  // on Spade and then on Heart.
  Start();
  NewDealtGame();
  // The cards are copied before the first move because their places change during the run. Once a
  // has left the deck area, b moves up to index 0.
  const Card a = *deck->GetCardInDeck(0), b = *deck->GetCardInDeck(1), top = *deck->GetLastCardPlaying(Stay::Four);
  const struct Case {
    const char* name;
    std::function<void()> move;
    std::function<bool()> landed;
    // False for the two moves into the deck area, which change the record in memory but leave the
    // flushed text behind until a later write.
    bool writes;
  } cases[] = {
      {"deck to column", [&] { deck->ChangeCardDeckToPlaying(a, Stay::One); },
       [&] { return deck->GetLastCardPlaying(Stay::One) == a; }, true},
      {"column to foundation", [&] { deck->ChangeCardPlayingToComplete(a, Stay::One, Pos::Spade); },
       [&] { return deck->GetLastCardComplete(Pos::Spade) == a; }, true},
      {"foundation to foundation", [&] { deck->ChangeCardCompleteToComplete(a, Pos::Spade, Pos::Heart); },
       [&] { return deck->GetLastCardComplete(Pos::Heart) == a && deck->ColumnIsNull(Pos::Spade); }, true},
      {"foundation to column", [&] { deck->ChangeCardCompeteToPlaying(a, Pos::Heart, Stay::Three); },
       [&] { return deck->GetLastCardPlaying(Stay::Three) == a; }, true},
      {"column to column", [&] { deck->ChangeCardInPlaying(a, Stay::Three, Stay::Six); },
       [&] { return deck->GetLastCardPlaying(Stay::Six) == a && deck->GetSizeCardPlaying(Stay::Three) == 3; }, true},
      {"column to deck area", [&] { deck->ChangeCardPlayingToDeck(a, Stay::Six, 5); },
       [&] { return deck->GetCardInDeck(5) == a && deck->GetSizeCardInDeck() == 24; }, false},
      {"deck to foundation", [&] { deck->ChangeCardDeckToComplete(b, Pos::Diamond); },
       [&] { return deck->GetLastCardComplete(Pos::Diamond) == b && deck->GetSizeCardInDeck() == 23; }, true},
      {"foundation to deck area", [&] { deck->ChangeCardCompleteToDeck(b, Pos::Diamond, 0); },
       [&] { return deck->GetCardInDeck(0) == b && deck->DeckIsNull() == false; }, false},
      {"a column's top to a foundation", [&] { deck->ChangeCardPlayingToComplete(top, Stay::Four, Pos::Club); },
       [&] { return deck->GetSizeCardPlaying(Stay::Four) == 3 && deck->GetLastCardComplete(Pos::Club) == top; }, true},
  };
  for (const Case& c : cases) {
    c.move();
    EXPECT_TRUE(c.landed()) << c.name;
    EXPECT_EQ(SOLBoardCheck::Check(*deck, *data), "") << c.name;
    // CheckStored returns an empty text on agreement, so a move that does not write must produce a
    // difference here. This also catches such a move starting to write.
    EXPECT_EQ(SOLBoardCheck::CheckStored(*data, Flushed()).empty(), c.writes) << c.name;
  }
  data->UpdateGameSave();
  ExpectAgreement("after the last write");
}

// The card lies on column Two, but the three moves name column Three, the deck area and the Spade
// foundation as its start. Each refusal logs one line, hence the count of 3. The capture opens
// after the deal so that only these lines are counted.
TEST_F(SOLDeckManagerTest, MoveOfACardThatIsNotThereChangesNothing) {
  Start();
  NewDealtGame();
  const Card card = *deck->GetLastCardPlaying(Stay::Two);
  const std::string before = BoardAsDeal();
  eng::ScopedLogCapture log;
  deck->ChangeCardInPlaying(card, Stay::Three, Stay::Four);
  deck->ChangeCardDeckToComplete(card, Pos::Spade);
  deck->ChangeCardCompleteToDeck(card, Pos::Spade, 0);
  EXPECT_EQ(BoardAsDeal(), before);
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("is not where the move starts"));
  ExpectAgreement("after the refused moves");
}

// The solution replay restarts the deal and mirrors each replayed action into the lists, as the
// screen does; the three records agree at every step and the game ends won.
TEST_F(SOLDeckManagerTest, ReplayOfTheSolutionKeepsTheRecordsTogetherToTheWin) {
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    FirstRun();
    data->SetRulesPlaying(rules);
    // The deal index is set by hand and the saved game dropped, so the reset deals library deal 0
    // together with its solution.
    data->SetIndexDeckCanWin(0);
    data->NewGame();
    ASSERT_TRUE(deck->ResetSolitaireDeck());
    DealIntoSave();
    for (int step = 0; step < deck->GetStep(); ++step) {
      // The talon's top has to be read before DoAction, which moves the card on the rules board.
      // The column lists are changed only by the mirroring calls below, so a column's last card
      // can still be read afterwards.
      const std::optional<Card> talonTop =
          deck->GetTalon().empty() ? std::nullopt : std::optional<Card>(deck->GetTalon().back());
      P from, to;
      deck->DoAction(step, from, to);
      ASSERT_NE(std::make_pair(from, to), std::make_pair(P::Stock, P::Stock)) << "step " << step;
      if (from == P::Stock) continue;  // only the talon fan changes
      // Every step that is not a turn of the stock is taken to end on a foundation, so this loop
      // suits the test library's solutions but not ones that also move cards between columns.
      const Pos place = deck->GetPileToComplete(to);
      if (from == P::Talon) deck->ChangeCardDeckToComplete(*talonTop, place);
      else deck->ChangeCardPlayingToComplete(*deck->GetLastCardPlaying(deck->GetPileToColumn(from)),
                                             deck->GetPileToColumn(from), place);
      ExpectAgreement("step " + std::to_string(step));
    }
    for (int p = 0; p < kCompleteCount; ++p) EXPECT_EQ(deck->GetSizeCardComplete(static_cast<Pos>(p)), 13);
    EXPECT_TRUE(deck->DeckIsNull());
    EXPECT_TRUE(deck->GetSOLDeck().IsWon());
  }
}

// The saved game must contain each of the 52 cards once. The cases leave 53, 51 and 0 cards while
// the record is still flagged as saved, so StartGame tries to resume it, logs the refusal and
// deals number 11. Only the game is given up: the card back and the win count survive.
TEST_F(SOLDeckManagerTest, SavedGameWithoutTheWholeDeckIsReplacedByANewDeal) {
  const struct Case {
    const char* name;
    std::function<void(SOLDataManager&)> spoil;
  } cases[] = {
      {"a card twice", [](SOLDataManager& d) { d.AddCardToGameSave(Stay::Three, 0); }},
      {"a card missing", [](SOLDataManager& d) { d.RemoveCardDeckGameSave(d.GetGameSaveRecord().CardInDeck[0]); }},
      {"no cards at all", [](SOLDataManager& d) { d.ResetGameSave(); }},
  };
  for (const Case& c : cases) {
    FirstRun(2);
    NewDealtGame();
    data->SetCardBack(1);
    data->IncreaseWinCount();
    c.spoil(*data);
    ASSERT_TRUE(data->GetGameSaved());
    Restart(11);
    eng::ScopedLogCapture log;
    ASSERT_TRUE(deck->StartGame());
    EXPECT_TRUE(log.contains("SOLDeckManager: the saved game holds ")) << c.name;
    EXPECT_EQ(BoardAsDeal(), library.Deals(SOLRules::OneCard)[11].deal) << c.name;
    EXPECT_FALSE(data->GetGameSaved());
    EXPECT_EQ(data->GetCardBack(), 1);
    EXPECT_EQ(data->GetWinCount(), 1);
    DealIntoSave();
    ExpectAgreement(c.name);
  }
}

// A deal the screen began but did not finish recording (the app was closed during the deal)
// leaves cards in a record that is not flagged as saved; the next deal starts from a clean one.
TEST_F(SOLDeckManagerTest, UnfinishedDealIsClearedBeforeTheNextDeal) {
  Start(1);
  ASSERT_TRUE(deck->StartGame());
  // One card is recorded without the saved flag being set, which is the state a deal cut short
  // leaves in the store.
  data->AddCardToGameSave(Stay::One, deck->GetCardPlaying(Stay::One, 0)->Index());
  Restart(4);
  eng::ScopedLogCapture log;
  ASSERT_TRUE(deck->StartGame());
  EXPECT_TRUE(log.contains("still holds the cards of an unfinished deal"));
  EXPECT_FALSE(log.contains("Chắc sắp lỗi rồi"));
  DealIntoSave();
  ExpectAgreement("after the second deal");
}

// The draw rule chosen for a new game stays with the saved game, so the next run resumes and
// restarts it under the same rule.
TEST_F(SOLDeckManagerTest, ChosenRuleSurvivesTheNextRun) {
  Start(6);
  data->SetRulesPlaying(SOLRules::ThreeCard);
  data->SetRulesGameSave(SOLRules::ThreeCard);
  data->NewGame();
  NewDealtGame(SOLRules::ThreeCard);
  // The restart would draw deal 0, so getting deal 6 back below shows that the stored index and
  // rule were used.
  Restart();
  EXPECT_EQ(data->RulesPlaying(), SOLRules::ThreeCard);
  data->NewGame();
  ASSERT_TRUE(deck->ResetSolitaireDeck());
  EXPECT_EQ(BoardAsDeal(), library.Deals(SOLRules::ThreeCard)[6].deal);
}

// One bad file makes the whole draw-one library unusable, while the draw-three library keeps its
// 20 deals. The game still starts, with a shuffled deal that has no solution and therefore 0
// steps.
TEST_F(SOLDeckManagerTest, BrokenLibraryFallsBackToAShuffledDeal) {
  const struct Case {
    const char* name;
    std::function<void(SOLTestLibrary&)> breakIt;
    std::string logged;
  } cases[] = {
      {"a file missing", [](SOLTestLibrary& l) { std::filesystem::remove(l.FileOf("SOL_D1_004")); },
       "SOL_D1_004 (stored as "},
      {"a truncated file", [](SOLTestLibrary& l) { l.WriteFile("SOL_D1_009", {52, 1, 2}); }, "is refused"},
  };
  for (const Case& c : cases) {
    // The library is restored and then damaged before Start, since the managers read it while
    // starting. FirstRun cannot be used because it would rewrite the library and undo the damage.
    library.Rewrite();
    c.breakIt(library);
    eng::ScopedLogCapture log;
    data.reset();
    store = eng::Platform::useMemoryPrefs();
    Start();
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
    EXPECT_TRUE(log.contains("SOLDeckManager: the draw-one deal library cannot be used (")) << c.name;
    EXPECT_TRUE(deck->GetLibraryDeals(SOLRules::OneCard).empty());
    EXPECT_EQ(deck->GetLibraryDeals(SOLRules::ThreeCard).size(), std::size_t{SOLTestLibrary::kDealsPerRule});
    NewDealtGame(SOLRules::OneCard);
    EXPECT_TRUE(log.contains("the draw-one library holds no deal; a shuffled deal without a known solution"));
    EXPECT_EQ(deck->GetStep(), 0);
    ExpectAgreement(c.name);
    ASSERT_TRUE(deck->ResetSolitaireDeck());  // a replay has nothing to show but still deals
    EXPECT_EQ(deck->GetSizeCardInDeck(), 24);
  }
}

// The file is accepted when the library loads, and the deal fails only when the board lays it out:
// it lists three cards, and 60 lies beyond the highest card index, 51.
TEST_F(SOLDeckManagerTest, LibraryDealRefusedByTheBoardFallsBackToAShuffledDeal) {
  library.WriteFile("SOL_D3_000", SOLTestLibrary::Record({"60,1,2", "98"}));
  Start(0);
  eng::ScopedLogCapture log;
  NewDealtGame(SOLRules::ThreeCard);
  EXPECT_TRUE(log.contains("draw-three library deal 0 is refused by the board"));
  EXPECT_EQ(deck->GetSizeCardInDeck(), 24);
  ExpectAgreement("after the shuffled deal");
}

// With 20 deals the valid indices run from 0 to 19. An index of 500 is replaced by a newly drawn
// one, and the replacement is stored so that later restarts deal the same game.
TEST_F(SOLDeckManagerTest, StoredDealNumberOutsideTheLibraryIsReplaced) {
  Start(8);
  data->SetIndexDeckCanWin(500);
  eng::ScopedLogCapture log;
  ASSERT_TRUE(deck->ResetSolitaireDeck());
  EXPECT_TRUE(log.contains("the stored deal number 500 is not in the draw-one library of 20 deals; deal 8"));
  EXPECT_EQ(data->GetIndexDeckCanWin(), 8);
  EXPECT_EQ(BoardAsDeal(), library.Deals(SOLRules::OneCard)[8].deal);
}

// A rule value that is neither draw-one nor draw-three still makes the reset return true, but with
// no cards dealt, no steps and exactly one log line.
TEST_F(SOLDeckManagerTest, UnknownRuleLeavesTheBoardEmpty) {
  Start();
  data->SetRulesPlaying(static_cast<SOLRules>(5));
  eng::ScopedLogCapture log;
  ASSERT_TRUE(deck->ResetSolitaireDeck());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"HELLO FOG"});
  EXPECT_TRUE(deck->DeckIsNull());
  EXPECT_EQ(deck->GetStep(), 0);
}

// A read past the end gives an empty optional. Column One is emptied first so that index 0 is
// already outside it, and column Three holds indices 0 to 2, so 3 is the first one refused. An
// index beyond the column logs two lines, an unknown column just one.
TEST_F(SOLDeckManagerTest, ReadingOutsideAColumnIsNoneWithTheDeveloperLines) {
  Start();
  NewDealtGame();
  deck->ChangeCardPlayingToComplete(*deck->GetLastCardPlaying(Stay::One), Stay::One, Pos::Spade);
  EXPECT_FALSE(deck->GetLastCardPlaying(Stay::One));
  EXPECT_FALSE(deck->GetLastCardComplete(Pos::Heart));
  const struct Case {
    Stay column;
    int index;
    std::vector<std::string> lines;
  } cases[] = {
      {Stay::One, 0, {"0", "Vượt quá số lượng card trong cột thứ One index : 0"}},
      {Stay::Three, 3, {"3", "Vượt quá số lượng card trong cột thứ Three index : 3"}},
      {static_cast<Stay>(7), 0, {"Vượt quá 7 cột"}},
  };
  for (const Case& c : cases) {
    eng::ScopedLogCapture log;
    EXPECT_FALSE(deck->GetCardPlaying(c.column, c.index));
    EXPECT_EQ(log.lines(), c.lines);
  }
  EXPECT_TRUE(deck->GetCardPlaying(Stay::Three, 2));
  eng::ScopedLogCapture log;
  // The deck area holds 24 cards at indices 0 to 23, so 24 is the first position outside.
  EXPECT_FALSE(deck->GetCardInDeck(24));
  EXPECT_EQ(log.lines().size(), 1u);
}

// The file's bytes must begin with the encoded record of deal 0. The files are numbered 000 to
// 009, which makes 010 the first name that does not exist.
TEST_F(SOLDeckManagerTest, OneLibraryFileIsReadWhole) {
  Start();
  const std::vector<std::uint8_t> first = SOLTestLibrary::Record(library.Deals(SOLRules::ThreeCard)[0]);
  const std::optional<std::vector<std::uint8_t>> bytes = deck->_GetData("SOLITAIRE", "SOL_D3_000", ".txt");
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes->begin()));
  eng::ScopedLogCapture log;
  EXPECT_FALSE(deck->_GetData("SOLITAIRE", "SOL_D3_010", ".txt"));
  EXPECT_TRUE(log.contains("SOLDeckManager: deal library file SOL_D3_010 (stored as "));
}

TEST_F(SOLDeckManagerTest, PileConversions) {
  Start();
  const struct Case {
    P pile;
    SOLArea area;
  } areas[] = {{P::Tableau1, SOLArea::Playing}, {P::Tableau7, SOLArea::Playing}, {P::Foundation1, SOLArea::Complete},
               {P::Foundation4, SOLArea::Complete}, {P::Stock, SOLArea::Deck}, {P::Talon, SOLArea::Deck}};
  for (const Case& c : areas) {
    EXPECT_EQ(SOLDeckManager::GetPileToArea(c.pile), c.area);
    EXPECT_EQ(SOLDeckManager::IsColumnStay(c.pile), c.area == SOLArea::Playing);
    EXPECT_EQ(SOLDeckManager::IsCompletePosition(c.pile), c.area == SOLArea::Complete);
  }
  EXPECT_EQ(deck->GetPileToColumn(P::Tableau3), Stay::Three);
  EXPECT_EQ(deck->GetPileToComplete(P::Foundation3), Pos::Diamond);
  EXPECT_EQ(deck->GetPileToComplete(P::Foundation1), Pos::Spade);
  eng::ScopedLogCapture log;
  // Converting a pile of the wrong area logs one line per call; the returned value is not checked.
  deck->GetPileToColumn(P::Talon);
  deck->GetPileToComplete(P::Tableau2);
  EXPECT_EQ(log.lines(), std::vector<std::string>(2, "Phải cùng khu vực mới get được"));
}

TEST_F(SOLDeckManagerTest, DiagnosticsListTheCards) {
  Start();
  NewDealtGame();
  eng::ScopedLogCapture log;
  deck->DebugDeck();
  SOLDeckManager::Daebug({Card(0), Card(51)});
  ASSERT_EQ(log.lines().size(), 2u);
  // A search limited to position 0 works as a starts-with test. DebugDeck writes the whole deck
  // area as a single log entry with a line break after each card, hence 24 breaks.
  EXPECT_EQ(log.lines()[0].rfind("0 " + deck->GetCardInDeck(0)->Name() + "\n1 ", 0), 0u);
  EXPECT_EQ(std::count(log.lines()[0].begin(), log.lines()[0].end(), '\n'), 24);
  EXPECT_EQ(log.lines()[1], Card(0).Name() + " " + Card(51).Name() + " ");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
