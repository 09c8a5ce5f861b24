/*
 * Checks how a card index from 0 to 415 maps to suit, rank and name, and what an index outside
 * that range gives. The controller is a shared singleton that outlives each test, so the last test
 * also makes sure that initializing it again does no harm.
 */
#include "spider/SPICard.h"

#include <gtest/gtest.h>

#include "spider/SPIController.h"
#include "spider/SPILogic.h"

namespace VOK::SPIDER {
namespace {

using CORE::Rank;
using CORE::Suit;

// Each suit has a block of 104 indices, in which the 13 ranks repeat eight times. For 217, 217 /
// 104 = 2 gives diamonds and 217 % 13 = 9 gives the ten, as ranks count from zero.
TEST(SPICardTest, IndexGivesSuitByBlockAndRankByRemainder) {
  const struct {
    int index;
    Suit suit;
    Rank rank;
    const char* name;
  } cases[] = {
      {0, Suit::_Spade, Rank::_Ace, "A♠"},     {12, Suit::_Spade, Rank::_King, "K♠"},
      {13, Suit::_Spade, Rank::_Ace, "A♠"},    {103, Suit::_Spade, Rank::_King, "K♠"},
      {104, Suit::_Clubs, Rank::_Ace, "A♣"},   {217, Suit::_Diamonds, Rank::_10, "10♦"},
      {363, Suit::_Hearts, Rank::_King, "K♥"}, {415, Suit::_Hearts, Rank::_King, "K♥"},
  };
  SPIController::Instance().Initialize();
  for (const auto& c : cases) {
    const SPICard card(c.index);
    EXPECT_EQ(card.Index(), c.index);
    EXPECT_EQ(card.SuitIndex(), c.suit) << c.index;
    EXPECT_EQ(card.RankIndex(), c.rank) << c.index;
    EXPECT_EQ(card.Name(), c.name) << c.index;
  }
}

TEST(SPICardTest, IndicesOutsideTheDeckGiveTheUnusableCard) {
  // -1 and 416 lie directly on either side of the valid range.
  for (const int index : {-1, 416, 1000}) {
    EXPECT_FALSE(SPICard::ValidIndex(index));
    EXPECT_EQ(SPICard(index).Index(), -1);
    EXPECT_EQ(SPICard(index).Name(), "");
  }
  EXPECT_TRUE(SPICard::ValidIndex(0));
  EXPECT_TRUE(SPICard::ValidIndex(415));
}

TEST(SPICardTest, ASecondInitializeChangesNothing) {
  SPIController::Instance().Initialize();
  SPIController::Instance().Initialize();
  // 416 is four blocks of 104; a second run that appended its names would leave 832.
  EXPECT_EQ(SPIController::Instance().CardNames.size(), 416u);
  EXPECT_TRUE(SPILogic::Instance().IsInitialized());
}

}  // namespace
}  // namespace VOK::SPIDER
