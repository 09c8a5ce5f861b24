/*
 * Checks how SPIDeck sets up a board, either from comma-separated text or as a new shuffled game.
 * The text goes through ResetFromClearString, which takes card indices, known actions and one-card
 * steps; the tests then read back piles, card states and replay data. Sequence writes the plainest
 * deal, 0 to count - 1, so a card's index is also its place in the deal, and Indices turns cards
 * back into numbers for comparison.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/ScopedLogCapture.h"
#include "spider/SPIDeck.h"
#include "tests/spider/SPIDealBuilder.h"

namespace VOK::SPIDER {
namespace {

using P = SPIPileName;

std::string Sequence(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::to_string(i);
  return text;
}

std::vector<int> Indices(const std::vector<SPICard>& cards) {
  std::vector<int> indices;
  for (const SPICard& card : cards) indices.push_back(card.Index());
  return indices;
}

// One tableau is filled completely before the next, so a single running counter covers the ten
// piles: Tableau1 holds 0..5, Tableau2 6..11. The sizes add up to 4 * 6 + 6 * 5 = 54, which makes
// 54 the first stock card and leaves 104 - 54 = 50 in the stock.
TEST(SPIDeckLoadTest, AFullDealLaysOutSixesFivesAndAStockOfFifty) {
  SPIDeck deck(SPIType::SPIOneSuit);
  ASSERT_TRUE(deck.ResetFromClearString(Sequence(104), "", "", SPIType::SPIOneSuit));
  const int sizes[] = {6, 6, 6, 6, 5, 5, 5, 5, 5, 5};
  int next = 0;
  for (int t = 0; t < 10; ++t) {
    const auto& pile = deck.Pile(static_cast<P>(t));
    ASSERT_EQ(pile.size(), static_cast<std::size_t>(sizes[t]));
    for (const SPICard& card : pile) {
      EXPECT_EQ(card.Index(), next++);
      // The top card is recognised by its address, so the loop variable has to stay a reference; a
      // copy would not match &pile.back().
      EXPECT_EQ(deck.CardState(card), &card == &pile.back() ? SPICardState::Up : SPICardState::Down);
    }
  }
  ASSERT_EQ(deck.CardsInStock().size(), 50u);
  EXPECT_EQ(deck.CardsInStock().front().Index(), 54);
  EXPECT_EQ(deck.CardsInStock().back().Index(), 103);
  EXPECT_EQ(deck.AvaliableCards().size(), 104u);
  EXPECT_EQ(deck.KnownActionsStepCount(), 0);
}

TEST(SPIDeckLoadTest, ResetBuildsTheCardSetOfEachSuitCount) {
  const struct {
    SPIType type;
    // A suit owns a block of 104 indices, and the set has 104 cards whatever the suit count: 104
    // from one block, 52 from two blocks, or 26 from four.
    std::vector<std::pair<int, int>> ranges;  // [first, last]
  } cases[] = {
      {SPIType::SPIOneSuit, {{0, 103}}},
      {SPIType::SPITwoSuit, {{0, 51}, {312, 363}}},
      {SPIType::SPIFourSuit, {{0, 25}, {104, 129}, {208, 233}, {312, 337}}},
  };
  for (const auto& c : cases) {
    SPIDeck deck(c.type);
    std::vector<int> expected;
    for (const auto& [first, last] : c.ranges) {
      for (int i = first; i <= last; ++i) expected.push_back(i);
    }
    std::vector<int> got = Indices(deck.AvaliableCards());
    // Sorted because only the set of cards is checked here, not their order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(deck.DrawType(), c.type);
  }
}

// After 50 of the 104 cards are taken, 54 remain. Asking for 55 must give nothing and leave those
// 54 in place, which the next call proves by getting them.
TEST(SPIDeckLoadTest, GetCardsTakesFromTheFrontOrNothing) {
  SPIDeck deck(SPIType::SPIFourSuit);
  const std::vector<int> all = Indices(deck.AvaliableCards());
  const std::vector<int> front(all.begin(), all.begin() + 50);
  EXPECT_EQ(Indices(deck.GetCards(50)), front);
  EXPECT_EQ(deck.GetCards(55).size(), 0u);
  EXPECT_EQ(deck.GetCards(54).size(), 54u);
  EXPECT_TRUE(deck.AvaliableCards().empty());
}

TEST(SPIDeckLoadTest, ResetNewGameLaysOutAShuffledDealOfTheSuitCount) {
  SPIDeck deck(SPIType::SPIOneSuit);
  ASSERT_TRUE(deck.ResetNewGame(SPIType::SPITwoSuit));
  EXPECT_EQ(deck.DrawType(), SPIType::SPITwoSuit);
  std::set<int> all;
  for (int p = 0; p < kSPIPileCount; ++p) {
    for (const SPICard& card : deck.Pile(static_cast<P>(p))) all.insert(card.Index());
  }
  EXPECT_EQ(all.size(), 104u);
  // 363 ends the second block of the two-suit set, so the type passed to ResetNewGame has replaced
  // the one-suit type of the constructor.
  EXPECT_EQ(*all.rbegin(), 363);
  EXPECT_EQ(deck.CardsInTableau1().size(), 6u);
  EXPECT_EQ(deck.CardsInStock().size(), 50u);
}

TEST(SPIDeckLoadTest, ResetFromClearStringRefusals) {
  const std::string deal = Sequence(104);
  const struct {
    const char* what;
    std::string deal, actions, steps;
    bool ok;
    // A bad action or step still keeps the parsed cards in InitCards, although the board itself is
    // cleared.
    bool cardsKept;
    // Actions outlive a bad step list: "80,81" with "0,one" keeps 2 actions, but drops even the
    // valid step 0.
    int knownSteps;
    int oneCardSteps;  // how many of the steps 0..2 are one-card steps
  } cases[] = {
      {"complete", deal, "170,80,0", "1,2", true, true, 3, 2},
      {"doubled commas", ",0,,1,,,2,", "", "", true, true, 0, 0},
      {"blanks and signs", " 0, +1 ,2", "", "", true, true, 0, 0},
      {"card 416", "0,416", "", "", false, false, 0, 0},
      {"card -1", "-1,2", "", "", false, false, 0, 0},
      {"card not a number", "0,x1", "", "", false, false, 0, 0},
      {"105 cards", deal + ",104", "", "", false, false, 0, 0},
      {"104 cards and a comma", deal + ",", "", "", true, true, 0, 0},
      {"repeated card", "5,6,5", "", "", false, false, 0, 0},
      {"action 171", deal, "80,171", "", false, true, 0, 0},
      {"action -1", deal, "80,-1", "", false, true, 0, 0},
      {"action not a number", deal, "80,8a", "", false, true, 0, 0},
      {"step not a number", deal, "80,81", "0,one", false, true, 2, 0},
      {"steps ignored without a solution", deal, "", "zz", true, true, 0, 0},
  };
  for (const auto& c : cases) {
    // A new capture per case, so that lines logged by an earlier refusal don't count against this
    // one.
    eng::ScopedLogCapture log;
    SPIDeck deck(SPIType::SPIOneSuit);
    EXPECT_EQ(deck.ResetFromClearString(c.deal, c.actions, c.steps, SPIType::SPIOneSuit), c.ok)
        << c.what;
    EXPECT_EQ(!deck.InitCards().empty(), c.cardsKept) << c.what;
    EXPECT_EQ(deck.InitCards().size(), deck.AvaliableCards().size()) << c.what;
    EXPECT_EQ(deck.KnownActionsStepCount(), c.knownSteps) << c.what;
    EXPECT_EQ(deck.IsGetOneCardAtStep(0) + deck.IsGetOneCardAtStep(1) + deck.IsGetOneCardAtStep(2),
              c.oneCardSteps)
        << c.what;
    // A refused string leaves the board reset, with a log line saying why.
    EXPECT_EQ(deck.CardsInTableau1().empty(), !c.ok) << c.what;
    EXPECT_EQ(log.lines().empty(), c.ok) << c.what;
  }
}

// The first load fills the stock and sets an action and a one-card step, so leftovers would show.
// Of the seven new cards six fill Tableau1 and the seventh starts Tableau2.
TEST(SPIDeckLoadTest, AReloadStartsFromAnEmptyBoard) {
  SPIDeck deck(SPIType::SPIOneSuit);
  ASSERT_TRUE(deck.ResetFromClearString(Sequence(104), "170", "0", SPIType::SPIOneSuit));
  ASSERT_TRUE(deck.ResetFromClearString("0,1,2,3,4,5,6", "", "", SPIType::SPIFourSuit));
  EXPECT_EQ(deck.DrawType(), SPIType::SPIFourSuit);
  EXPECT_EQ(deck.CardsInTableau1().size(), 6u);
  EXPECT_EQ(deck.CardsInTableau2().size(), 1u);
  EXPECT_TRUE(deck.CardsInStock().empty());
  EXPECT_EQ(deck.KnownActionsStepCount(), 0);
  EXPECT_FALSE(deck.IsGetOneCardAtStep(0));
}

}  // namespace
}  // namespace VOK::SPIDER
