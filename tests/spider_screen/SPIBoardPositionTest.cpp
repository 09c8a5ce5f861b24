#include "spider_play/SPIBoardPosition.h"

#include "solver/spider/SpiderDeckPosition.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

class SPIBoardPositionTest : public SPIScreenTest, public ::testing::WithParamInterface<SPIType> {};

bool SamePosition(const dealgen::SpiderPosition& a, const dealgen::SpiderPosition& b) {
  return a.suits == b.suits && a.faceDown == b.faceDown && a.faceUp == b.faceUp && a.rows == b.rows &&
         a.foundationFull == b.foundationFull;
}

// The screen's board, read for the solver, is the library deal as the rules board holds it (suits,
// stock order and all); a row dealt lands on the columns in order, the next row first.
TEST_P(SPIBoardPositionTest, TheScreenReadsTheDealAsTheRulesBoardHoldsIt) {
  const SPIType type = GetParam();
  Launch(type, 4);
  std::string error;
  const auto screen = ReadBoardPosition(Deck(), Data(), &error);
  ASSERT_TRUE(screen) << error;
  SPIDeck rules(type);
  ASSERT_TRUE(Deck().Library().LayOutDeal(type, 4, rules));
  const auto expected = dealgen::readSpiderPosition(rules, &error);
  ASSERT_TRUE(expected) << error;
  EXPECT_TRUE(SamePosition(*screen, *expected));
  EXPECT_EQ(PositionFingerprint(*screen), PositionFingerprint(*expected));

  PressStock();
  Settle(1.0);
  const auto dealt = ReadBoardPosition(Deck(), Data(), &error);
  ASSERT_TRUE(dealt) << error;
  ASSERT_EQ(dealt->rows.size(), expected->rows.size() - 1);
  for (int c = 0; c < dealgen::SpiderPosition::kColumns; ++c)
    EXPECT_EQ(dealt->faceUp[static_cast<std::size_t>(c)].back(), expected->rows.front()[static_cast<std::size_t>(c)]) << c;
  EXPECT_NE(PositionFingerprint(*dealt), PositionFingerprint(*expected));
}

INSTANTIATE_TEST_SUITE_P(SuitCounts, SPIBoardPositionTest,
                         ::testing::Values(SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit));

}  // namespace
}  // namespace VOK::SPIDER::test
