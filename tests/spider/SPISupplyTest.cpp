/*
 * Checks how positions in a 104-card Spider supply map to card indices, and how a deal written as
 * positions becomes one written as indices. Both depend on the number of suits played. A real
 * deck's cards serve as a cross-check of the mapping.
 */
#include "spider/SPISupply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "spider/SPIDeck.h"

namespace VOK::SPIDER {
namespace {

// The positions split evenly between the suits in play, and a suit's indices start at a multiple
// of 104. Position 52 is 312 (3 * 104) with two suits but 208 (2 * 104) with four. Positions
// outside 0 to 103 give -1.
TEST(SPISupplyTest, PositionsNameTheCardsOfTheSuitCountInIndexOrder) {
  const struct {
    SPIType type;
    int position;
    int card;
  } cases[] = {
      {SPIType::SPIOneSuit, 0, 0},     {SPIType::SPIOneSuit, 103, 103},  {SPIType::SPITwoSuit, 51, 51},
      {SPIType::SPITwoSuit, 52, 312},  {SPIType::SPITwoSuit, 103, 363},  {SPIType::SPIFourSuit, 25, 25},
      {SPIType::SPIFourSuit, 26, 104}, {SPIType::SPIFourSuit, 52, 208},  {SPIType::SPIFourSuit, 103, 337},
      {SPIType::SPITwoSuit, -1, -1},   {SPIType::SPIFourSuit, 104, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SPISupply::CardAt(c.type, c.position), c.card) << static_cast<int>(c.type) << " " << c.position;
  }
}

// The supply the board shuffles for a new game holds exactly the cards the positions name.
TEST(SPISupplyTest, TheBoardsSupplyIsTheSameSet) {
  for (const SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
    SPIDeck deck(type);
    std::vector<int> shuffled;
    for (const SPICard& card : deck.AvaliableCards()) shuffled.push_back(card.Index());
    // The deck comes shuffled while CardAt yields ascending indices, so this side alone needs
    // sorting.
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<int> named;
    for (int p = 0; p < SPISupply::kCardCount; ++p) named.push_back(SPISupply::CardAt(type, p));
    EXPECT_EQ(shuffled, named) << static_cast<int>(type);
  }
}

// One bad part refuses the whole text instead of being skipped. With four suits 27 and 80 become
// 104 + 1 and 312 + 2, and the parts keep their order.
TEST(SPISupplyTest, DealTextTurnsIntoCardIndices) {
  const struct {
    SPIType type;
    const char* positions;
    std::optional<std::string> cards;
  } cases[] = {
      {SPIType::SPITwoSuit, "0,52,103", "0,312,363"},
      {SPIType::SPIFourSuit, "27,,80", "105,314"},  // empty parts are dropped, as the board does
      {SPIType::SPIFourSuit, "", ""},
      {SPIType::SPITwoSuit, "0,104", std::nullopt},
      {SPIType::SPITwoSuit, "0,x", std::nullopt},
      {SPIType::SPIFourSuit, "-1", std::nullopt},
      {SPIType::SPIOneSuit, "7,5", "7,5"},
  };
  for (const auto& c : cases) EXPECT_EQ(SPISupply::DealFromPositions(c.type, c.positions), c.cards) << c.positions;
}

}  // namespace
}  // namespace VOK::SPIDER
