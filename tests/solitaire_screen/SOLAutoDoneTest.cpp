#include "solitaire_play/SOLWinEffect.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using Layout = SOLFeatureTest::Layout;

// Ace to 8 of every suit home; the 9s to Kings stand face up in four columns of five.
Layout Finished() {
  Layout layout;
  SOLFeatureTest::FillFoundations(layout, "8");
  layout.columns = {{"KS", "QH", "JS", "10H", "9S"}, {"KH", "QS", "JH", "10S", "9H"},
                    {"KC", "QD", "JC", "10D", "9C"}, {"KD", "QC", "JD", "10C", "9D"}, {}, {}, {}};
  return layout;
}

class SOLAutoDoneTest : public SOLFeatureTest {
 protected:
  bool ButtonShown() const { return Manager().GetAutoDoneButton()->activeSelf(); }
};

struct ShownCase {
  const char* name;
  Layout (*board)();
  bool shown;
};

Layout OneTalonCard() {
  Layout layout = Finished();
  layout.columns[0].pop_back();
  layout.deck = {"9S"};
  return layout;
}

Layout OneCardDown() {
  Layout layout = Finished();
  layout.columns[1][0] = "~KH";
  return layout;
}

class SOLAutoDoneShownTest : public SOLAutoDoneTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(SOLAutoDoneShownTest, ButtonOnlyWithAnEmptyStockAndEveryCardFaceUp) {
  Open(GetParam().board());
  EXPECT_EQ(ButtonShown(), GetParam().shown) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Boards, SOLAutoDoneShownTest,
                         ::testing::Values(ShownCase{"every card face up, no stock", Finished, true},
                                           ShownCase{"one talon card left", OneTalonCard, false},
                                           ShownCase{"one tableau card face down", OneCardDown, false}),
                         [](const ::testing::TestParamInfo<ShownCase>& info) { return "Case" + std::to_string(info.index); });

// 16 cards lying on others score 27, the 4 Kings at the bottom 22; after 80 steps and the 20 sent
// home the bonus is 400 - 2 x 100; the win adds 500 for the time and 500.
TEST_F(SOLAutoDoneTest, SendsEveryCardHomeStepByStepAndWins) {
  Open(Finished());
  for (int i = 0; i < 80; ++i) Data().IncreaseStepCount();
  ASSERT_TRUE(ButtonShown());
  driver->tap(*Manager().GetAutoDoneButton());
  EXPECT_TRUE(Manager().IsBoardLocked());
  EXPECT_FALSE(Manager().GetUndoButton()->button()->interactable());
  int checks = 0;
  for (int frame = 0; frame < 600 && !Manager().IsWin(); ++frame) {
    EXPECT_EQ(Records(), "") << "frame " << frame;
    ++checks;
    driver->step(1.0f / 60.0f);
  }
  ASSERT_TRUE(Manager().IsWin());
  EXPECT_GE(checks, 20 * 5) << "the cards went home faster than one every 0.1 s";
  // Every card reached a foundation: the celebration takes all 52 from there into its flight.
  EXPECT_EQ(Engine().findComponent<SOLWinEffect>()->GetClones().size(), 52u);
  for (int i = 0; i < 900 && !OutOfMove().IsBoardShown(); ++i) Settle(0.1);
  EXPECT_EQ(OutOfMove().GetTitle(), "YOU WIN");
  EXPECT_EQ(OutOfMove().GetScoreText(), "Score: " + std::to_string(16 * 27 + 4 * 22 + 200 + 500 + 500));
}

TEST_F(SOLAutoDoneTest, NoBonusFromTwoHundredSteps) {
  Open(Finished());
  for (int i = 0; i < 180; ++i) Data().IncreaseStepCount();
  driver->tap(*Manager().GetAutoDoneButton());
  for (int i = 0; i < 100 && !Manager().IsWin(); ++i) Settle(0.1);
  ASSERT_TRUE(Manager().IsWin());
  for (int i = 0; i < 900 && !OutOfMove().IsBoardShown(); ++i) Settle(0.1);
  EXPECT_EQ(OutOfMove().GetScoreText(), "Score: " + std::to_string(16 * 27 + 4 * 22 + 500 + 500));
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
