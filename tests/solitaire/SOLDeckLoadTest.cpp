/*
 * Checks how SOLDeck turns deal and solution strings into a laid-out board. Each test resets a
 * deck from comma-separated card indices, then reads the piles and card states back through the
 * deck's accessors. ExpectFullLayout holds the layout checks shared by a loaded deal and a random
 * new game. The table-driven tests cover refused strings and deals with fewer than 52 cards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "tests/solitaire/TestCards.h"

namespace VOK::SOLITAIRE {
namespace {

using CORE::Card;
using P = SOLPileName;

// The range is half-open, so Sequence(0, 52) lists 0 to 51.
std::string Sequence(int from, int to) {
  std::vector<int> values;
  for (int i = from; i < to; ++i) values.push_back(i);
  return test::Join(values);
}

int CountState(const SOLDeck& deck, SOLCardState state) {
  int count = 0;
  for (int pile = 0; pile < kPileCount; ++pile)
    for (const Card& c : deck.Pile(static_cast<P>(pile))) count += deck.CardState(c) == state;
  return count;
}

// The ASSERT inside the loop returns only from this helper; the calling test carries on and is
// marked as failed.
void ExpectFullLayout(const SOLDeck& deck) {
  for (int t = 0; t < kTableauCount; ++t) {
    const auto& tableau = deck.Pile(static_cast<P>(t));
    ASSERT_EQ(tableau.size(), static_cast<std::size_t>(t + 1));
    EXPECT_EQ(deck.CardState(tableau.back()), SOLCardState::Up);
  }
  EXPECT_EQ(deck.CardsInStock().size(), 24u);
  EXPECT_TRUE(deck.CardsInTalon().empty());
  // Seven top cards are up. The other 21 of the 28 tableau cards and the 24 stock cards are down,
  // which makes 45 and leaves none in the Seen state.
  EXPECT_EQ(CountState(deck, SOLCardState::Up), 7);
  EXPECT_EQ(CountState(deck, SOLCardState::Down), 45);
  EXPECT_EQ(deck.CardsInStock().back(), deck.InitCards().back());
}

TEST(SOLDeckLoadTest, FullDealLaysOutOneToSevenAndAStockOf24) {
  SOLDeck deck;
  ASSERT_TRUE(deck.ResetFromClearString(Sequence(0, 52), "98,106", SOLDrawType::Draw3));
  ExpectFullLayout(deck);
  EXPECT_EQ(deck.DrawType(), SOLDrawType::Draw3);
  // Cards are dealt column by column: column 2 takes 1 and 2, column 7 starts at 1+2+3+4+5+6 = 21,
  // and the stock starts at 28.
  EXPECT_EQ(deck.CardsInTableau2(), (std::vector<Card>{Card(1), Card(2)}));
  EXPECT_EQ(deck.CardsInTableau7().front(), Card(21));
  EXPECT_EQ(deck.CardsInStock().front(), Card(28));
  EXPECT_EQ(deck.KnownActionsStepCount(), 2);

  ASSERT_TRUE(deck.ResetNewGame(SOLDrawType::Draw1));
  ExpectFullLayout(deck);
  EXPECT_EQ(deck.KnownActionsStepCount(), 0);
  // A random deal has no known order, so OR the card masks: 52 set bits mean that every card is
  // present.
  std::uint64_t all = 0;
  for (const Card& c : deck.InitCards()) all |= c.Mask();
  EXPECT_EQ(all, 0xfffffffffffffULL);
}

TEST(SOLDeckLoadTest, ReadsOrRefusesDealAndSolutionStrings) {
  struct Case {
    std::string deal;
    std::string solution;
    bool accepted;
    std::size_t initCards;
    int knownSteps;
  };
  const std::string full = Sequence(0, 52);
  const Case cases[] = {
      {full, "", true, 52, 0},
      {full, "98,,106,", true, 52, 2},
      {"3,,0,51", "", true, 3, 0},
      {"", "", true, 0, 0},
      {full + ",52", "", false, 0, 0},       // a 53rd value stays joined to the 52nd
      {"3,52", "", false, 0, 0},
      {"3,-1", "", false, 0, 0},
      {"3,x", "", false, 0, 0},
      {"3,4,3", "", false, 0, 0},            // a card twice
      {full, "98,110", false, 52, 0},
      {full, "98,-1", false, 52, 0},
      {full, "98,go", false, 52, 0},
  };
  for (const Case& c : cases) {
    SOLDeck deck;
    // Start from a loaded game with 52 cards on the board and one known step, so the zeros
    // expected after a refusal show that the old state was cleared. A bad solution still leaves 52
    // InitCards, but no cards in the piles.
    ASSERT_TRUE(deck.ResetFromClearString(full, "98", SOLDrawType::Draw1));
    EXPECT_EQ(deck.ResetFromClearString(c.deal, c.solution, SOLDrawType::Draw3), c.accepted) << c.deal << " / " << c.solution;
    EXPECT_EQ(deck.InitCards().size(), c.initCards) << c.deal;
    EXPECT_EQ(deck.KnownActionsStepCount(), c.knownSteps) << c.solution;
    std::size_t onBoard = 0;
    for (int pile = 0; pile < kPileCount; ++pile) onBoard += deck.Pile(static_cast<P>(pile)).size();
    EXPECT_EQ(onBoard, c.accepted ? c.initCards : 0u) << c.deal;
  }
}

TEST(SOLDeckLoadTest, ShortDealsKeepEveryCardAndATopCardUp) {
  struct Case {
    int cards;
    std::size_t lastTableau;  // index of the last tableau that got cards
    std::size_t stock;
  };
  // Five cards fill columns of one and two and leave two for the third, hence index 2. Exactly 28
  // fill all seven columns, and only cards beyond those reach the stock.
  for (const Case& c : {Case{5, 2, 0}, Case{28, 6, 0}, Case{29, 6, 1}, Case{30, 6, 2}}) {
    SOLDeck deck;
    ASSERT_TRUE(deck.ResetFromClearString(Sequence(0, c.cards), "", SOLDrawType::Draw1));
    EXPECT_EQ(deck.CardsInStock().size(), c.stock) << c.cards;
    const auto& last = deck.Pile(static_cast<P>(c.lastTableau));
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(deck.CardState(last.back()), SOLCardState::Up) << c.cards;
  }
}

}  // namespace
}  // namespace VOK::SOLITAIRE
