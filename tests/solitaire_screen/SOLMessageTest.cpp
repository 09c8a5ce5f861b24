/*
 * Checks the boards that cover the table: the rule choice at first launch and the solution board
 * shown when no move is left. Each test launches a game, brings a board up, closes it by a button
 * or the back key, and looks at the game data and the clock.
 */
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLMessageTest : public SOLFeatureTest {
 protected:
  void TapPart(const std::string& path) {
    // The path starts at the message object and must exist, since the result is dereferenced at
    // once.
    driver->tap(*OutOfMove().object().find(path));
    driver->step(1.0f / 60.0f);
    driver->step(1.0f / 60.0f);
  }
};

// The first launch asks for the rule; each choice stores it and deals a game of it.
TEST_F(SOLMessageTest, FirstLaunchAsksForTheRuleAndDealsAGameOfTheChoice) {
  for (const auto& [button, rules] : {std::pair{"Window/Panel/Draw3", SOLRules::ThreeCard},
                                      std::pair{"Window/Panel/Draw1", SOLRules::OneCard}}) {
    MakeData(SOLRules::OneCard);
    Data().NewGame();
    // Set after NewGame and before Launch, because the launch is what reads it to decide whether
    // to ask.
    Data().SetFirstTimeToPlay(true);
    Launch(SOLRules::OneCard);
    ASSERT_TRUE(OutOfMove().IsBoardShown());
    EXPECT_EQ(OutOfMove().GetTitle(), "NEW GAME");
    EXPECT_EQ(OutOfMove().GetScoreText(), "");
    EXPECT_FALSE(Manager().IsBoardLocked());
    EXPECT_TRUE(Manager().DictObjectToCard.empty()) << "a game started before the choice";
    TapPart(button);
    Settle(3.0);
    EXPECT_EQ(Data().RulesPlaying(), rules);
    EXPECT_EQ(Data().GetRulesGameSave(), rules);
    EXPECT_FALSE(Data().GetFirstTimeToPlay());
    EXPECT_FALSE(OutOfMove().IsBoardShown());
    // The cast relies on the two enums using equal values for the same rule.
    EXPECT_EQ(Deck().GetSOLDeck().DrawType(), static_cast<SOLDrawType>(rules));
    EXPECT_EQ(Records(), "");
  }
}

TEST_F(SOLMessageTest, TheClockStandsWhileABoardIsUpAndGoesOnWhenItCloses) {
  MakeData(SOLRules::OneCard);
  Data().NewGame();
  Launch(SOLRules::OneCard);
  OutOfMove().Show(true, "NO MORE MOVE", false);
  const auto seconds = Data().GetTimeCount(0);
  Settle(5.0);
  EXPECT_EQ(Data().GetTimeCount(0), seconds);
  TapPart("SolutionWindow/Panel/Close");
  Settle(0.5);
  EXPECT_FALSE(OutOfMove().IsSolutionShown());
  EXPECT_FALSE(Data().HavePopupOpening);
  // The clock may also have run in the half second after closing, so the check below asks for at
  // least five seconds more.
  Settle(5.0);
  EXPECT_GE(Data().GetTimeCount(0), seconds + 5);
}

TEST_F(SOLMessageTest, BackKeyClosesTheSolutionBoard) {
  MakeData(SOLRules::OneCard);
  Data().NewGame();
  Launch(SOLRules::OneCard);
  OutOfMove().Show(true, "NO MORE MOVE", false);
  Settle(0.5);
  driver->pressBack();
  Settle(0.1);
  EXPECT_FALSE(OutOfMove().IsSolutionShown());
  EXPECT_FALSE(OutOfMove().IsBoardShown());
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
