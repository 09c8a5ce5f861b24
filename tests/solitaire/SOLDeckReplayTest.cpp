#include <gtest/gtest.h>

#include <algorithm>

#include "core/Rank.h"
#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "solitaire/SOLUtils.h"
#include "tests/solitaire/TestCards.h"

namespace VOK::SOLITAIRE {
namespace {

using CORE::Card;
using P = SOLPileName;

// Ace-low order of all 52 cards, suit by suit within a rank: A♠ A♣ A♦ A♥ 2♠ ... K♥.
std::vector<Card> AscendingDeck() {
  std::vector<Card> cards;
  for (int faceRank = 0; faceRank < 13; ++faceRank) {
    const int rank = faceRank == 0 ? 11 : (faceRank == 1 ? 12 : faceRank - 2);
    for (int suit = 0; suit < 4; ++suit) cards.emplace_back(4 * rank + suit);
  }
  return cards;
}

struct WinnableDeal {
  std::string deal;
  std::string solution;
};

// The 24 lowest cards are turned from the stock in play order and go straight to the foundation
// of their suit (foundation = suit); the 28 highest lie in the tableaus descending, so each
// column's top is always the next card to play.
WinnableDeal MakeWinnableDeal(SOLDrawType draw) {
  const std::vector<Card> ascending = AscendingDeck();
  std::vector<Card> drawnOrder(ascending.begin(), ascending.begin() + 24);
  if (draw == SOLDrawType::Draw3)  // each turn of three shows its third card on top
    for (auto it = drawnOrder.begin(); it != drawnOrder.end(); it += 3) std::reverse(it, it + 3);
  std::vector<int> deal;
  for (auto it = ascending.rbegin(); it != ascending.rbegin() + 28; ++it) deal.push_back(it->Index());
  for (auto it = drawnOrder.rbegin(); it != drawnOrder.rend(); ++it) deal.push_back(it->Index());

  std::vector<int> column(52, -1);
  for (int t = 0, p = 0; t < 7; ++t)
    for (int k = 0; k <= t; ++k) column[static_cast<std::size_t>(deal[static_cast<std::size_t>(p++)])] = t;
  std::vector<int> solution;
  const int perTurn = draw == SOLDrawType::Draw3 ? 3 : 1;
  for (int i = 0; i < 52; ++i) {
    const Card& card = ascending[static_cast<std::size_t>(i)];
    const int suit = static_cast<int>(card.SuitIndex());
    if (i < 24) {
      if (i % perTurn == 0) solution.push_back(SOLUtils::kStockToTalon);
      solution.push_back(106 + suit);
    } else {
      solution.push_back(10 * column[static_cast<std::size_t>(card.Index())] + 6 + suit);
    }
  }
  return {test::Join(deal), test::Join(solution)};
}

class SOLDeckReplayTest : public ::testing::TestWithParam<SOLDrawType> {
 protected:
  void SetUp() override { SOLController::Instance().Initialize(); }
};

TEST_P(SOLDeckReplayTest, KnownSolutionReplaysToAWonBoard) {
  const WinnableDeal game = MakeWinnableDeal(GetParam());
  SOLDeck deck;
  ASSERT_TRUE(deck.ResetFromClearString(game.deal, game.solution, GetParam()));
  ASSERT_EQ(deck.KnownActionsStepCount(), GetParam() == SOLDrawType::Draw1 ? 76 : 60);
  for (int step = 0; step < deck.KnownActionsStepCount(); ++step) {
    EXPECT_FALSE(deck.IsWon());
    P from, to;
    ASSERT_TRUE(deck.DoAction(step, from, to)) << step;
    EXPECT_EQ(SOLPilePair(from, to), deck.KnownActions()[static_cast<std::size_t>(step)]);
  }
  EXPECT_TRUE(deck.IsWon());
  for (int f = 0; f < 4; ++f) {
    const auto& foundation = deck.Pile(static_cast<P>(7 + f));
    EXPECT_EQ(foundation.front().RankIndex(), CORE::Rank::_Ace);
    EXPECT_EQ(foundation.back().RankIndex(), CORE::Rank::_King);
  }
  P from = P::Talon, to = P::Talon;
  EXPECT_FALSE(deck.DoAction(deck.KnownActionsStepCount(), from, to));
  EXPECT_EQ(SOLPilePair(from, to), SOLPilePair(P::Stock, P::Stock));
}

TEST_P(SOLDeckReplayTest, RefusedStepChangesNothingAndLaterStepsStillRun) {
  const WinnableDeal game = MakeWinnableDeal(GetParam());
  SOLDeck deck;
  // Foundation 1 to tableau 1 and talon to tableau 7 are refused on the fresh board.
  ASSERT_TRUE(deck.ResetFromClearString(game.deal, "70,105," + game.solution, GetParam()));
  const SOLDeck before = deck;
  for (int step = 0; step < 2; ++step) {
    P from = P::Talon, to = P::Talon;
    EXPECT_FALSE(deck.DoAction(step, from, to));
    EXPECT_EQ(SOLPilePair(from, to), SOLPilePair(P::Stock, P::Stock));
  }
  for (int pile = 0; pile < kPileCount; ++pile)
    EXPECT_EQ(deck.Pile(static_cast<P>(pile)), before.Pile(static_cast<P>(pile)));
  P from, to;
  for (int step = 2; step < deck.KnownActionsStepCount(); ++step) ASSERT_TRUE(deck.DoAction(step, from, to));
  EXPECT_TRUE(deck.IsWon());
}

INSTANTIATE_TEST_SUITE_P(DrawRules, SOLDeckReplayTest, ::testing::Values(SOLDrawType::Draw1, SOLDrawType::Draw3));

}  // namespace
}  // namespace VOK::SOLITAIRE
