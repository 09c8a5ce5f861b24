/*
 * Checks single moves on SOLDeck against hand-built boards. A test calls Load to put named cards
 * on top of the columns and in the stock, uses Play for the moves that set up a position, then
 * compares CanMove, Move, card order and card states. CanMove reports the cards that would travel
 * without changing the board, so it is asked before Move. Later expectations in a test depend on
 * the moves played before them.
 */
#include <gtest/gtest.h>

#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "tests/solitaire/TestCards.h"

namespace VOK::SOLITAIRE {
namespace {

using CORE::Card;
using P = SOLPileName;
using test::C;
using test::Cards;

// The fixture initializes the controller before each test, and every test gets its own deck, which
// stays empty until it is loaded.
class SOLDeckMoveTest : public ::testing::Test {
 protected:
  void SetUp() override { SOLController::Instance().Initialize(); }

  // A column lists its cards from the top down, so {"KS", "4C", "4D"} has KS open and 4D lowest.
  // The drawn cards are listed in the order they leave the stock.
  void Load(const std::vector<std::vector<std::string_view>>& columns, const std::vector<std::string_view>& drawn = {},
            SOLDrawType draw = SOLDrawType::Draw1) {
    ASSERT_TRUE(deck.ResetFromClearString(test::MakeDeal(columns, drawn), "", draw));
  }
  // A refused move ends only this helper, so the stream text names the two piles to identify which
  // step of the setup went wrong.
  void Play(P from, P to) { ASSERT_TRUE(deck.Move(from, to)) << int(from) << "->" << int(to); }
  // States run from the bottom of the talon to its top, so the last entry belongs to the playable
  // card.
  std::vector<SOLCardState> TalonStates() const {
    std::vector<SOLCardState> states;
    for (const Card& c : deck.CardsInTalon()) states.push_back(deck.CardState(c));
    return states;
  }

  SOLDeck deck;
};

TEST_F(SOLDeckMoveTest, NoPileMovesToItself) {
  Load({});
  for (int pile = 0; pile < kPileCount; ++pile) {
    EXPECT_TRUE(deck.CanMove(static_cast<P>(pile), static_cast<P>(pile)).empty()) << pile;
    EXPECT_FALSE(deck.Move(static_cast<P>(pile), static_cast<P>(pile))) << pile;
  }
}

TEST_F(SOLDeckMoveTest, RunMovesFromTheCardThatFollowsTheTarget) {
  Load({{"JH"}, {"TS"}, {"9H"}, {"TC"}});
  Play(P::Tableau2, P::Tableau1);
  Play(P::Tableau3, P::Tableau1);
  EXPECT_EQ(deck.getOpenCards(P::Tableau1), Cards({"JH", "TS", "9H"}));
  // Of the open run JH, TS, 9H only 9H fits on TC, so the move takes the end of the run from that
  // card on and leaves JH and TS behind.
  EXPECT_EQ(deck.CanMove(P::Tableau1, P::Tableau4), Cards({"9H"}));
  EXPECT_EQ(deck.CanMoveCount(P::Tableau1, P::Tableau4), 1);
  // The moves uncovered the next face-down cards.
  EXPECT_EQ(deck.CardState(deck.CardsInTableau2().back()), SOLCardState::Up);
  // Column 3 was dealt three cards and lost one. Only the new top card turns up; the one below it
  // stays down.
  EXPECT_EQ(deck.CardState(deck.CardsInTableau3().back()), SOLCardState::Up);
  EXPECT_EQ(deck.CardState(deck.CardsInTableau3().front()), SOLCardState::Down);
}

// Onto a tableau: one rank lower and the other colour; the same colour is refused whatever the suits.
TEST_F(SOLDeckMoveTest, OntoATableauColoursAlternate) {
  struct Case {
    std::string_view lower, upper;
    bool fits;
  } cases[] = {
      {"TS", "9H", true},  {"TS", "9D", true},  {"TH", "9C", true},  {"TD", "9S", true},
      {"TS", "9C", false}, {"TC", "9S", false}, {"TH", "9D", false}, {"TD", "9H", false},
      {"TS", "9S", false}, {"TS", "8H", false}, {"TS", "JH", false},
  };
  for (const Case& c : cases) {
    // Reload for each case, because an accepted Move changes the board.
    Load({{c.lower}, {c.upper}});
    EXPECT_EQ(deck.CanMove(P::Tableau2, P::Tableau1).size(), c.fits ? 1u : 0u) << c.upper << " onto " << c.lower;
    EXPECT_EQ(deck.Move(P::Tableau2, P::Tableau1), c.fits) << c.upper << " onto " << c.lower;
  }
}

TEST_F(SOLDeckMoveTest, OnlyAWholeRunFromAKingMovesToAnEmptyTableau) {
  Load({{"AS"}, {"5C"}, {"KS", "4C", "4D"}, {"QH"}, {"QD"}});
  // Column 1 holds a single card, so playing its ace is what empties the column.
  Play(P::Tableau1, P::Foundation1);
  Play(P::Tableau4, P::Tableau3);
  // KS and QH travel together because the run starts with a king. The lone QD is refused below,
  // since only a king may open an empty column.
  EXPECT_EQ(deck.CanMove(P::Tableau3, P::Tableau1), Cards({"KS", "QH"}));
  EXPECT_TRUE(deck.CanMove(P::Tableau5, P::Tableau1).empty());
  Play(P::Tableau3, P::Tableau1);
  EXPECT_EQ(deck.CardsInTableau1(), Cards({"KS", "QH"}));
  // The two cards that were face down under KS stay behind in their order, and the uppermost of
  // them, 4C, turns up.
  EXPECT_EQ(deck.CardsInTableau3(), Cards({"4D", "4C"}));
  EXPECT_EQ(deck.CardState(C("4C")), SOLCardState::Up);
}

TEST_F(SOLDeckMoveTest, FoundationMovesCarryOneCard) {
  Load({{"AS"}, {"3H"}, {"2S"}, {"2H"}});
  Play(P::Tableau1, P::Foundation1);
  Play(P::Tableau3, P::Tableau2);
  // The open run is 3H, 2S, but only its last card may go to a foundation. Foundation2 is still
  // empty and refuses the same card because it is not an ace.
  EXPECT_EQ(deck.CanMove(P::Tableau2, P::Foundation1), Cards({"2S"}));
  EXPECT_TRUE(deck.CanMove(P::Tableau2, P::Foundation2).empty());
  EXPECT_EQ(deck.CanMove(P::Foundation1, P::Tableau4), Cards({"AS"}));
  Play(P::Tableau2, P::Foundation1);
  // 3H was already open before 2S left it and has to stay open, so that 2S can come back from the
  // foundation.
  EXPECT_EQ(deck.CardState(C("3H")), SOLCardState::Up);
  Play(P::Foundation1, P::Tableau2);
  EXPECT_EQ(deck.getOpenCards(P::Tableau2), Cards({"3H", "2S"}));
  // One face-down card, 3H and the returned 2S make three.
  EXPECT_EQ(deck.CardsInTableau2().size(), 3u);
}

TEST_F(SOLDeckMoveTest, MovesWithoutAnActionAreRefused) {
  Load({{"AS"}, {"AH"}}, {"3S"});
  // Fill a foundation and the talon first, so that most pairs below are refused for their
  // direction and not for an empty source. The exception is Foundation2 to Tableau1, which is
  // refused because Foundation2 holds nothing.
  Play(P::Tableau1, P::Foundation1);
  Play(P::Stock, P::Talon);
  const P refused[][2] = {
      {P::Foundation1, P::Foundation2}, {P::Tableau2, P::Stock},   {P::Tableau2, P::Talon},
      {P::Talon, P::Stock},             {P::Talon, P::Talon},      {P::Stock, P::Tableau1},
      {P::Stock, P::Foundation2},       {P::Foundation1, P::Stock}, {P::Foundation2, P::Tableau1},
  };
  for (const auto& move : refused) {
    EXPECT_TRUE(deck.CanMove(move[0], move[1]).empty()) << int(move[0]) << "->" << int(move[1]);
    EXPECT_FALSE(deck.Move(move[0], move[1]));
  }
  // Talon to foundation uses the actions 106 to 109, so 110 is the first index past the end, and
  // -1 lies before the start.
  EXPECT_FALSE(deck.CanMoveAction(110));
  EXPECT_FALSE(deck.CanMoveAction(-1));
}

TEST_F(SOLDeckMoveTest, EmptyFoundationTakesAnyAceThenItsOwnSuit) {
  Load({{"AH"}, {"2S"}, {"2H"}}, {"AC"});
  // AH may go to Foundation3 as well as to Foundation1, which it takes next: a foundation has no
  // suit until its ace arrives.
  EXPECT_EQ(deck.CanMove(P::Tableau1, P::Foundation3), Cards({"AH"}));
  Play(P::Tableau1, P::Foundation1);
  Play(P::Stock, P::Talon);
  EXPECT_EQ(deck.CanMove(P::Talon, P::Foundation2), Cards({"AC"}));
  Play(P::Talon, P::Foundation2);
  EXPECT_TRUE(deck.CanMove(P::Tableau2, P::Foundation1).empty());  // 2S on AH
  // AC and 2S are both black, so this refusal shows that the suit counts and not just the colour.
  EXPECT_TRUE(deck.CanMove(P::Tableau2, P::Foundation2).empty());  // 2S on AC
  EXPECT_TRUE(deck.CanMove(P::Tableau2, P::Foundation3).empty());  // not an ace
  EXPECT_EQ(deck.CanMove(P::Tableau3, P::Foundation1), Cards({"2H"}));
}

TEST_F(SOLDeckMoveTest, DrawThreeWithTwoLeftTurnsBoth) {
  // Thirty cards leave two for the stock after the 28 of the tableaus. The last one listed, 44,
  // lies on top and is drawn first.
  ASSERT_TRUE(deck.ResetFromClearString(test::Join({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 40, 44}),
                                        "", SOLDrawType::Draw3));
  EXPECT_EQ(deck.CanMove(P::Stock, P::Talon), (std::vector<Card>{Card(44), Card(40)}));
  Play(P::Stock, P::Talon);
  EXPECT_EQ(deck.CardsInTalon(), (std::vector<Card>{Card(44), Card(40)}));
  // The card turned last, 40, ends on top and is up, while 44 below it is only seen.
  EXPECT_EQ(TalonStates(), (std::vector<SOLCardState>{SOLCardState::Seen, SOLCardState::Up}));
  EXPECT_TRUE(deck.CardsInStock().empty());
}

TEST_F(SOLDeckMoveTest, DrawThreeTurnsThreeWithTheThirdOnTop) {
  Load({}, {"AS", "2S", "3S", "4S"}, SOLDrawType::Draw3);
  EXPECT_EQ(deck.CanMove(P::Stock, P::Talon), Cards({"AS", "2S", "3S"}));
  Play(P::Stock, P::Talon);
  Play(P::Stock, P::Talon);
  // The second turn lands on top of the first, so AS, 2S and 3S drop to positions 0 to 2 and
  // change to down. Only the newest three cards show.
  EXPECT_EQ(deck.CardsInTalon().size(), 6u);
  EXPECT_EQ(deck.CardsInTalon()[2], C("3S"));
  EXPECT_EQ(TalonStates(), (std::vector<SOLCardState>{SOLCardState::Down, SOLCardState::Down, SOLCardState::Down,
                                                      SOLCardState::Seen, SOLCardState::Seen, SOLCardState::Up}));
}

TEST_F(SOLDeckMoveTest, TalonShowsOneUpAndAtMostTwoSeen) {
  using S = SOLCardState;
  // AS and TC are drawn fourth and fifth so that each can leave the talon at once, AS to a
  // foundation and TC onto JH.
  Load({{"JH"}}, {"9C", "KS", "QS", "AS", "TC"});
  struct Step {
    P from, to;
    std::vector<S> talon;
  };
  const Step steps[] = {
      {P::Stock, P::Talon, {S::Up}},
      {P::Stock, P::Talon, {S::Seen, S::Up}},
      {P::Stock, P::Talon, {S::Seen, S::Seen, S::Up}},
      {P::Stock, P::Talon, {S::Down, S::Seen, S::Seen, S::Up}},
      {P::Talon, P::Foundation1, {S::Seen, S::Seen, S::Up}},
      {P::Stock, P::Talon, {S::Down, S::Seen, S::Seen, S::Up}},
      {P::Talon, P::Tableau1, {S::Seen, S::Seen, S::Up}},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    // States must be recomputed when a card leaves as well as when one arrives. After AS is
    // played, 9C goes from down back to seen, and drawing TC hides it again.
    Play(steps[i].from, steps[i].to);
    EXPECT_EQ(TalonStates(), steps[i].talon) << i;
  }
  EXPECT_EQ(deck.CardState(C("AS")), S::Up);
  EXPECT_EQ(deck.getOpenCards(P::Tableau1), Cards({"JH", "TC"}));
}

TEST_F(SOLDeckMoveTest, RecyclePutsTheFirstTurnedCardBackOnTop) {
  Load({}, {"AS", "2S", "3S"});
  const std::vector<Card> stock = deck.CardsInStock();
  // A full deal has 24 stock cards, so with one card per turn this empties the stock exactly. The
  // talon then holds them in reverse order.
  for (int i = 0; i < 24; ++i) Play(P::Stock, P::Talon);
  EXPECT_EQ(deck.CardsInTalon(), std::vector<Card>(stock.rbegin(), stock.rend()));
  // With the stock empty, the same stock-to-talon move means recycling, and CanMove lists the
  // cards in the order they will lie in the stock.
  EXPECT_EQ(deck.CanMove(P::Stock, P::Talon), stock);
  Play(P::Stock, P::Talon);
  EXPECT_EQ(deck.CardsInStock(), stock);
  EXPECT_EQ(deck.CardsInStock().back(), C("AS"));
  EXPECT_TRUE(deck.CardsInTalon().empty());
  for (const Card& c : deck.CardsInStock()) EXPECT_EQ(deck.CardState(c), SOLCardState::Down);
  // The first card turned in the first pass comes first again, so recycling keeps the drawing
  // order.
  Play(P::Stock, P::Talon);
  EXPECT_EQ(deck.CardsInTalon(), Cards({"AS"}));
}

TEST_F(SOLDeckMoveTest, StockMoveWithNothingLeftIsRefused) {
  // The 28 cards all go to the tableaus. Stock and talon are both empty, so there is nothing to
  // draw and nothing to recycle.
  ASSERT_TRUE(deck.ResetFromClearString(test::Join({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}),
                                        "", SOLDrawType::Draw1));
  EXPECT_TRUE(deck.CanMove(P::Stock, P::Talon).empty());
  EXPECT_FALSE(deck.Move(P::Stock, P::Talon));
}

}  // namespace
}  // namespace VOK::SOLITAIRE
