/*
 * Checks the move rules of SPIDeck and the marking of cards as Down, Seen, Up or Done. A test
 * usually describes a deal with SPIDealBuilder, loads it, deals stock rows to bring the wanted
 * cards to the tops, and then compares CanMove, which only lists the cards that would go, with
 * what Move really does. Up cards are the movable run at the end of a tableau, while Seen cards
 * are face up but blocked by a suit change. The last test plays a long random game and checks the
 * marking between moves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "spider/SPIDeck.h"
#include "spider/SPILogic.h"
#include "spider/SPIUtils.h"
#include "tests/spider/SPIDealBuilder.h"

namespace VOK::SPIDER {
namespace {

using P = SPIPileName;
using TEST::Load;
using TEST::Names;
using TEST::SPIDealBuilder;

P T(int number) { return static_cast<P>(number - 1); }  // T(1) is Tableau1

std::string Up(const SPIDeck& deck, P pile) { return Names(deck.getOpenCards(pile)); }
std::string FaceUp(const SPIDeck& deck, P pile) { return Names(deck.getOpenAndSeenCards(pile)); }

// Returns void because ASSERT_TRUE can only be used in a void function. A row is refused while a
// tableau is empty, so the deals have to come before moves that clear one.
void DealAll(SPIDeck& deck, int rows) {
  for (int r = 0; r < rows; ++r) ASSERT_TRUE(deck.Move(P::Stock, P::Stock)) << "row " << r;
}

// Tableau1 ends in the run 10S 9S 8S 7S; the other tableaus show the last dealt card.
TEST(SPIDeckMoveTest, OntoACardTheRunMovesFromTheCardOneRankBelow) {
  SPIDealBuilder builder;
  builder.Rows(3).Tableau(0, {"10S"}).Row(0, 0, "9S").Row(1, 0, "8S").Row(2, 0, "7S");
  const struct {
    int tableau;
    const char* top;
    const char* carried;
  } cases[] = {
      {2, "JC", "10S 9S 8S 7S"}, {3, "9H", "8S 7S"}, {4, "8H", "7S"},
      {5, "7C", ""},             {6, "AH", ""},      {7, "QS", ""},
  };
  // Row 2 is the last one dealt, so these cards end up on top as the targets. Their suit doesn't
  // matter, only the rank: the 9H takes the run from its 8S, while the QS would need a jack, which
  // the run lacks.
  for (const auto& c : cases) builder.Row(2, c.tableau - 1, c.top);
  SPIDeck deck = Load(builder.Deal());
  DealAll(deck, 3);
  ASSERT_EQ(Up(deck, T(1)), "10S 9S 8S 7S");
  for (const auto& c : cases) {
    EXPECT_EQ(Names(deck.CanMove(T(1), T(c.tableau))), c.carried) << c.top;
  }
  EXPECT_TRUE(deck.CanMove(T(1), T(1)).empty());
  EXPECT_TRUE(deck.CanMove(T(1), P::Foundation1).empty());
  EXPECT_TRUE(deck.CanMove(T(1), P::Stock).empty());

  // A one-card move onto a non-empty tableau carries the same cards.
  ASSERT_TRUE(deck.Move(T(1), T(3), true));
  EXPECT_EQ(Up(deck, T(3)), "8S 7S");
  EXPECT_EQ(Up(deck, T(1)), "10S 9S");
  EXPECT_FALSE(deck.Move(T(1), T(5)));
}

// The 8C would take the 7S by rank, but that card lies above the suit change and isn't part of the
// movable run. The 7C takes the 6H, where the run starts.
TEST(SPIDeckMoveTest, ASuitChangeEndsTheMovableRun) {
  SPIDealBuilder builder;
  builder.Rows(3).Tableau(0, {"8S"}).Row(0, 0, "7S").Row(1, 0, "6H").Row(2, 0, "5H");
  builder.Row(2, 1, "8C").Row(2, 2, "7C");
  SPIDeck deck = Load(builder.Deal());
  DealAll(deck, 3);
  EXPECT_EQ(Up(deck, T(1)), "6H 5H");
  EXPECT_EQ(FaceUp(deck, T(1)), "8S 7S 6H 5H");
  EXPECT_TRUE(deck.CanMove(T(1), T(2)).empty());
  EXPECT_EQ(Names(deck.CanMove(T(1), T(3))), "6H 5H");
}

// The 7H follows the 8S in rank but not in suit, so 9S 8S turn from Up to Seen. The 6H then
// extends the new run without touching the Seen cards.
TEST(SPIDeckMoveTest, ADealOntoAnotherSuitLeavesOnlyTheNewCardUp) {
  SPIDealBuilder builder;
  builder.Rows(3).Tableau(0, {"9S"}).Row(0, 0, "8S").Row(1, 0, "7H").Row(2, 0, "6H");
  SPIDeck deck = Load(builder.Deal());
  const struct {
    const char* up;
    const char* seen;
  } afterDeal[] = {{"9S 8S", ""}, {"7H", "9S 8S"}, {"7H 6H", "9S 8S"}};
  for (const auto& expected : afterDeal) {
    ASSERT_TRUE(deck.Move(P::Stock, P::Stock));
    EXPECT_EQ(Up(deck, T(1)), expected.up);
    std::vector<SPICard> seen;
    for (const SPICard& card : deck.CardsInTableau1()) {
      if (deck.CardState(card) == SPICardState::Seen) seen.push_back(card);
    }
    EXPECT_EQ(Names(seen), expected.seen);
  }
}

TEST(SPIDeckMoveTest, TheSourceIsReMarkedAfterAMove) {
  SPIDealBuilder builder;
  builder.Rows(2).Tableau(0, {"9S"}).Row(0, 0, "8S").Row(1, 0, "5H").Row(1, 1, "6C");
  builder.Tableau(2, {"4C"}).Row(0, 2, "JH").Row(1, 2, "QC").Row(1, 3, "KC");
  SPIDeck deck = Load(builder.Deal());
  DealAll(deck, 2);
  ASSERT_EQ(Up(deck, T(1)), "5H");
  ASSERT_TRUE(deck.Move(T(1), T(2)));
  EXPECT_EQ(Up(deck, T(1)), "9S 8S");  // Seen cards become the movable run again
  // Tableau3 shows 4C JH QC with only the QC Up; taking cards off makes the Seen ones Up.
  ASSERT_EQ(FaceUp(deck, T(3)), "4C JH QC");
  ASSERT_TRUE(deck.Move(T(3), T(4)));
  EXPECT_EQ(Up(deck, T(3)), "JH");
  EXPECT_EQ(Up(deck, T(4)), "KC QC");
  ASSERT_TRUE(deck.Move(T(3), T(4)));
  EXPECT_EQ(Up(deck, T(3)), "4C");
  EXPECT_EQ(Up(deck, T(4)), "JH");  // the target's run ends at the suit change
  // This test doesn't choose the cards below the KC, so only the end of the face-up list is
  // compared.
  EXPECT_THAT(FaceUp(deck, T(4)), testing::EndsWith("KC QC JH"));
}

// Tableau10 holds 2S..6S, which all move onto Tableau1's 7S and leave Tableau10 empty.
SPIDeck EmptyTenth() {
  SPIDealBuilder builder;
  builder.Rows(1).Tableau(0, {"7S"}).Tableau(9, {"2S", "3S", "4S", "5S", "6S"});
  SPIDeck deck = Load(builder.Deal());
  // The 6S is on top and goes first; with each move the next lower card is uncovered and fits onto
  // the one just moved. EXPECT_TRUE is used because ASSERT_TRUE can't stand in a function that
  // returns a value.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(deck.Move(T(10), T(1)));
  EXPECT_TRUE(deck.CardsInTableau10().empty());
  EXPECT_EQ(Up(deck, T(1)), "7S 6S 5S 4S 3S 2S");
  return deck;
}

TEST(SPIDeckMoveTest, IntoAnEmptyTableauTheWholeRunOrOnlyTheTopCardMoves) {
  const struct {
    bool moveOneCard;
    const char* moved;
    const char* left;
  } cases[] = {{false, "7S 6S 5S 4S 3S 2S", ""}, {true, "2S", "7S 6S 5S 4S 3S"}};
  for (const auto& c : cases) {
    SPIDeck deck = EmptyTenth();
    ASSERT_TRUE(deck.Move(T(1), T(10), c.moveOneCard));
    EXPECT_EQ(Up(deck, T(10)), c.moved);
    // When the whole run leaves, the card it uncovers is one the builder filled in, so its name
    // isn't known here and only its state is checked.
    if (*c.left) {
      EXPECT_EQ(Up(deck, T(1)), c.left);
    } else {
      EXPECT_EQ(deck.CardState(deck.CardsInTableau1().back()), SPICardState::Up);
    }
  }
}

// Tableau10 starts empty and blocks the deal even though ten cards are waiting. Putting the 2S
// there is enough to allow it.
TEST(SPIDeckMoveTest, TheStockDealsOnlyOntoTenFilledTableaus) {
  SPIDeck deck = EmptyTenth();
  ASSERT_EQ(deck.CardsInStock().size(), 10u);
  EXPECT_TRUE(deck.CanMove(P::Stock, P::Stock).empty());
  EXPECT_FALSE(deck.Move(P::Stock, P::Stock));
  ASSERT_TRUE(deck.Move(T(1), T(10), true));

  // Copied before the deal, because the deal empties the stock. The back of the vector is the top
  // of the stock, so Tableau1 gets stock[9] and Tableau10 gets stock[0].
  const std::vector<SPICard> stock = deck.CardsInStock();
  EXPECT_TRUE(deck.CanMove(P::Stock, T(1)).empty());
  EXPECT_EQ(Names(deck.CanMove(P::Stock, P::Stock)), Names(stock));
  ASSERT_TRUE(deck.Move(P::Stock, P::Stock));
  for (int t = 1; t <= 10; ++t) {
    EXPECT_EQ(deck.Pile(T(t)).back(), stock[10 - t]) << t;  // Tableau1 gets the old top card
    EXPECT_EQ(deck.CardState(stock[10 - t]), SPICardState::Up);
  }
  EXPECT_TRUE(deck.CardsInStock().empty());
  EXPECT_FALSE(deck.Move(P::Stock, P::Stock));
}

// The tableaus take 54 of the 63 cards and are filled, so the short stock of 9 is the only reason
// left to refuse the deal.
TEST(SPIDeckMoveTest, FewerThanTenStockCardsAreNeverDealt) {
  std::string deal;
  for (int i = 0; i < 63; ++i) deal += (i ? "," : "") + std::to_string(i);
  SPIDeck deck = Load(deal);
  ASSERT_EQ(deck.CardsInStock().size(), 9u);
  EXPECT_TRUE(deck.CanMove(P::Stock, P::Stock).empty());
  EXPECT_FALSE(deck.Move(P::Stock, P::Stock));
}

// Tableau1 gets K..8 of spades from the deals, Tableau2 7..2, Tableau3 deals the ace last;
// Tableaus 4..6 do the same in hearts.
SPIDeck TwoRunsToFinish() {
  SPIDealBuilder builder;
  const char* suits[] = {"S", "H"};
  for (int s = 0; s < 2; ++s) {
    const std::string suit = suits[s];
    const int first = 3 * s;
    builder.Tableau(first, {"K" + suit}).Tableau(first + 1, {"7" + suit});
    const char* high[] = {"Q", "J", "10", "9", "8"};
    const char* low[] = {"6", "5", "4", "3", "2"};
    for (int r = 0; r < 5; ++r) {
      builder.Row(r, first, high[r] + suit).Row(r, first + 1, low[r] + suit);
    }
    // The ace is dealt in the last row so that it lies on top of its tableau and can be moved
    // straight away.
    builder.Row(4, first + 2, "A" + suit);
  }
  SPIDeck deck = Load(builder.Deal());
  DealAll(deck, 5);
  return deck;
}

TEST(SPIDeckMoveTest, AFinishedRunGoesOnlyToAnEmptyFoundationAndIsDone) {
  SPIDeck deck = TwoRunsToFinish();
  // The run 7..2 joins K..8, which makes twelve cards; the ace from Tableau3 brings it to
  // thirteen.
  ASSERT_TRUE(deck.Move(T(2), T(1)));
  ASSERT_EQ(deck.getOpenCards(T(1)).size(), 12u);
  EXPECT_TRUE(deck.CanMove(T(1), P::Foundation1).empty());  // no ace yet
  ASSERT_TRUE(deck.Move(T(3), T(1)));
  EXPECT_EQ(deck.CanMove(T(1), P::Foundation1).size(), 13u);

  // The run takes the last 13 places, so size - 14 is the card right under the king. It is copied
  // because the move shrinks the pile, and it must turn from Down to Up once uncovered.
  const SPICard below = deck.CardsInTableau1()[deck.CardsInTableau1().size() - 14];
  ASSERT_EQ(deck.CardState(below), SPICardState::Down);
  // A one-card mark never splits a finished run.
  ASSERT_TRUE(deck.Move(T(1), P::Foundation1, true));
  EXPECT_EQ(Names(deck.Pile(P::Foundation1)), "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS");
  for (const SPICard& card : deck.Pile(P::Foundation1)) {
    EXPECT_EQ(deck.CardState(card), SPICardState::Done);
  }
  EXPECT_EQ(deck.CardsInTableau1().back(), below);
  EXPECT_EQ(deck.CardState(below), SPICardState::Up);

  ASSERT_TRUE(deck.Move(T(5), T(4)));
  ASSERT_TRUE(deck.Move(T(6), T(4)));
  // Foundation1 holds the spades by now, so the finished hearts run is refused there and accepted
  // by the empty Foundation2.
  EXPECT_TRUE(deck.CanMove(T(4), P::Foundation1).empty());
  EXPECT_EQ(deck.CanMove(T(4), P::Foundation2).size(), 13u);
  EXPECT_FALSE(deck.IsWon());
}

// The targets cover a tableau the run has just left, another tableau, an empty foundation and the
// stock, so the refusal has to come from the source pile.
TEST(SPIDeckMoveTest, NothingMovesFromAFoundation) {
  SPIDeck deck = TwoRunsToFinish();
  ASSERT_TRUE(deck.Move(T(2), T(1)));
  ASSERT_TRUE(deck.Move(T(3), T(1)));
  ASSERT_TRUE(deck.Move(T(1), P::Foundation3));
  for (const P to : {T(1), T(7), P::Foundation4, P::Stock}) {
    EXPECT_TRUE(deck.CanMove(P::Foundation3, to).empty());
    EXPECT_FALSE(deck.Move(P::Foundation3, to));
  }
  EXPECT_EQ(deck.Pile(P::Foundation3).size(), 13u);
}

// The marking, checked against the states and the plain run rule after every move of a seeded
// random four-suit game.
void ExpectMarkingHolds(const SPIDeck& deck, int move) {
  std::set<int> indices;
  for (int p = 0; p < kSPIPileCount; ++p) {
    const P pile = static_cast<P>(p);
    const auto& cards = deck.Pile(pile);
    indices.insert(cards.size() > 0 ? cards.front().Index() : -1);
    std::vector<SPICard> up, faceUp;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      indices.insert(cards[i].Index());
      const SPICardState state = deck.CardState(cards[i]);
      if (state == SPICardState::Up) up.push_back(cards[i]);
      if (state == SPICardState::Up || state == SPICardState::Seen) faceUp.push_back(cards[i]);
      // Down cards must form the bottom part of a tableau: a Down card above a Seen or Up one
      // means the marking has gone wrong.
      if (i > 0 && state == SPICardState::Down && IsTableau(pile)) {
        ASSERT_EQ(deck.CardState(cards[i - 1]), SPICardState::Down) << "move " << move;
      }
    }
    if (!IsTableau(pile)) continue;
    ASSERT_EQ(Names(deck.getOpenCards(pile)), Names(up)) << "move " << move;
    // The Up cards must be exactly the longest same-suit run that ends the face-up cards, so a run
    // marked too short fails as well as one marked too long.
    ASSERT_EQ(Names(up), Names(SPILogic::Instance().GetLastLongestSequenceInSuit(faceUp)))
        << "move " << move;
    // A tableau that holds cards must have an Up card, otherwise a move has uncovered a card
    // without turning it.
    ASSERT_EQ(cards.empty(), up.empty()) << "move " << move;
  }
  // The -1 stands for an empty pile and is no card. After it is removed, 104 distinct indices over
  // the piles mean that no card got lost in a move.
  indices.erase(-1);
  ASSERT_EQ(indices.size(), 104u) << "move " << move;
}

TEST(SPIDeckMoveTest, RandomPlayKeepsTheMarking) {
  SPIDeck deck(SPIType::SPIFourSuit);
  std::vector<int> indices;
  for (const SPICard& card : deck.AvaliableCards()) indices.push_back(card.Index());
  // Sorting gives the shuffle a fixed starting order, so that the deal depends on the seed and not
  // on the order in which the deck hands out its cards.
  std::sort(indices.begin(), indices.end());
  std::mt19937 rng(7);
  std::shuffle(indices.begin(), indices.end(), rng);
  std::string deal;
  for (const int i : indices) deal += (deal.empty() ? "" : ",") + std::to_string(i);
  ASSERT_TRUE(deck.ResetFromClearString(deal, "", "", SPIType::SPIFourSuit));
  int move = 0;
  for (; move < 300; ++move) {
    ExpectMarkingHolds(deck, move);
    std::vector<int> legal;
    // Tries every action number and keeps those CanMove accepts, stock deals included, so Move
    // must accept whichever one is picked.
    for (int a = 0; a < SPIUtils::kActionCount; ++a) {
      const auto [from, to] = SPIUtils::GetAction(a);
      if (!deck.CanMove(from, to).empty()) legal.push_back(a);
    }
    if (legal.empty()) break;
    const auto [from, to] = SPIUtils::GetAction(legal[rng() % legal.size()]);
    // About one move in four is marked as a one-card move. This draws from the same generator as
    // the choice of action, so adding or removing a draw changes the rest of the game.
    ASSERT_TRUE(deck.Move(from, to, rng() % 4 == 0)) << "move " << move;
  }
  // The game must neither run out of legal moves early nor leave stock cards undealt. Both depend
  // on the course of this one game, so a new seed or rule change may upset them.
  EXPECT_EQ(move, 300);
  EXPECT_TRUE(deck.CardsInStock().empty());
}

}  // namespace
}  // namespace VOK::SPIDER
