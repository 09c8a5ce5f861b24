#include "tests/solitaire_screen/SOLVerdictFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLHintLineTest : public SOLVerdictTest {};

// The heuristic sends the king of hearts home, which keeps the game winnable: its choice stands
// whether or not a winning line is known.
TEST_F(SOLHintLineTest, AWinnableHeuristicChoiceStandsWithOrWithoutALine) {
  for (bool dotOn : {true, false}) {
    SCOPED_TRACE(dotOn ? "a line known" : "no line known");
    PlayerOptions::Set(PlayerOption::SolWinnability, dotOn);
    Open(NearlyLostLayout());
    if (dotOn) ASSERT_EQ(AwaitVerdict(), "winnable");
    PressHint();
    Settle(0.5);
    EXPECT_FALSE(HintOf().LastFromLine());
    EXPECT_EQ(Manager().GetObjectHinting(), Card("KH"));
    EndProcess();
    driver.reset();
  }
  PlayerOptions::Set(PlayerOption::SolWinnability, true);
}

TEST_F(SOLHintLineTest, AHeuristicMoveThatKeepsTheGameWinnableStands) {
  if (!UseShippedLibrary()) GTEST_SKIP() << "no shipped library";
  MakeData(SOLRules::OneCard, 0);
  Launch(SOLRules::OneCard, 0);
  Settle(2.0);
  ASSERT_EQ(AwaitVerdict(), "winnable");
  for (int press = 0; press < 3; ++press) {
    PressHint();
    Settle(0.5);
    EXPECT_FALSE(HintOf().LastFromLine()) << "hint " << press;
    EXPECT_NE(Manager().GetObjectHinting(), nullptr);
  }
  EXPECT_EQ(HintOf().LineHints(), 0);
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
