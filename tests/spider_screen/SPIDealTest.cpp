#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

class SPIDealTest : public SPIScreenTest, public ::testing::WithParamInterface<SPIType> {};

// A new game of every suit count: 6, 6, 6, 6, 5, 5, 5, 5, 5, 5 cards with exactly the top card of
// each face up, a 50-card stock, and the three records in agreement once the deal has run.
TEST_P(SPIDealTest, OpeningDealLaysOutFiftyFourCardsWithOneFaceUpPerColumn) {
  Launch(GetParam(), 3);
  ASSERT_EQ(Records(), "");
  EXPECT_TRUE(Data().IsSaved());
  EXPECT_EQ(Deck().GetSizeDeck(), 50);
  for (int c = 0; c < kSPIColumnCount; ++c) {
    const SPIColumn column = ColumnAt(c);
    ASSERT_EQ(Model().GetSizeCardPlay(column), c < 4 ? 6 : 5) << "column " << c;
    const auto& cards = Deck().GetCardPlay(column);
    for (std::size_t p = 0; p < cards.size(); ++p)
      EXPECT_EQ(Data().GetFlipGameSave(cards[p]), p + 1 == cards.size()) << "column " << c << " position " << p;
  }
  // Every suit count ships a library, so a new game is library deal 3 of its own set.
  ASSERT_NE(Deck().LibraryDeals(GetParam()), nullptr);
  EXPECT_EQ(Data().GetIndexDeckCanWin(), 3);
  SPIDeck expected(GetParam());
  ASSERT_TRUE(Deck().Library().LayOutDeal(GetParam(), 3, expected));
  for (int c = 0; c < kSPIColumnCount; ++c) {
    EXPECT_EQ(Deck().GetCardPlay(ColumnAt(c)), expected.Pile(static_cast<SPIPileName>(c))) << "column " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(SuitCounts, SPIDealTest,
                         ::testing::Values(SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit));

}  // namespace
}  // namespace VOK::SPIDER::test
