/*
 * Lets a fresh deal settle on the screen and checks the board it leaves: column sizes, face-up
 * flags, enabled buttons, card offsets and untouched records.
 */
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using SOLDealTest = SOLScreenTest;

TEST_F(SOLDealTest, FreshDealLaysOutSevenColumnsWithOnlyTheirTopCardsFaceUp) {
  Launch();
  Settle();
  SOLGamePlayManager& manager = Manager();
  for (int c = 0; c < kColumnCount; ++c) {
    const auto& column = manager.CardStay[static_cast<std::size_t>(c)];
    ASSERT_EQ(column.size(), static_cast<std::size_t>(c + 1)) << "column " << c;
    for (std::size_t i = 0; i < column.size(); ++i) {
      const bool top = i + 1 == column.size();
      EXPECT_EQ(manager.ObjectIsFlip(column[i]), top) << "column " << c << " card " << i;
      EXPECT_EQ(column[i]->button()->enabled(), top) << "column " << c << " card " << i;
      EXPECT_EQ(column[i]->localPosition().y, manager.GetDistance(column[i]));
    }
  }
  // The columns take 1 + 2 + ... + 7 = 28 of the 52 cards, with one Deal sound each, which leaves
  // 24.
  EXPECT_EQ(manager.CardInDeck.size(), 24u);
  EXPECT_EQ(CountSound("Deal"), 28);
  EXPECT_EQ(Records(), "");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
