/*
 * Drives the replay bar while a deal's solution plays itself on the headless screen, and checks
 * pause, single steps, speeds and leaving. StartReplay deals, starts the solution and waits until
 * it is under way; the tests then press buttons and run frames until the count of played steps
 * reaches a value. The engine's time scale is the main witness: 0 while paused, the chosen speed
 * while running and 1 after leaving. The last test plays a deal of the shipped library from its
 * first step and compares the board after each one.
 */
#include <map>

#include "shell/ReplayBar.h"
#include "tests/solitaire_play/SOLPlayFixture.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

// The replay bar over the solution replay of the test library's winnable deal.
class SOLReplayControlsTest : public SOLFeatureTest {
 protected:
  static constexpr float kFrame = 0.1f;

  void StartReplay() {
    MakeData(SOLRules::OneCard, 0);
    Data().NewGame();
    OpenScreen(720, 1280);
    // Read before the replay starts and kept, because it is the number of steps that the tests
    // play towards.
    solutionSteps = Deck().GetStep();
    // The pause test needs room: paused after step 2, it plays two single steps and then waits for
    // more than 2 + 3, so at least 6 steps must exist before the end.
    ASSERT_GT(solutionSteps, 6);
    OutOfMove().DoExampleSolution();
    driver->step(kFrame);
    driver->step(kFrame);
    ASSERT_TRUE(Manager().IsAutoPlay());
    // Two finished steps show that the dealing is over and the replay is running before a test
    // presses a button.
    ASSERT_TRUE(RunUntil([this] { return AutoPlay().StepsPlayed() >= 2; }));
    ASSERT_TRUE(Bar().IsShown());
  }
  ReplayBar& Bar() const { return *Engine().findComponent<ReplayBar>(); }
  void Press(const char* button) { driver->tap(*Manager().object().find(std::string("ReplayBar/") + button)); }
  // The condition is tested before each frame, so one that already holds costs no time. The limit
  // counts frame time and not scaled time, so it also ends a wait while the replay is paused: 10 s
  // is about 100 frames.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
    for (double t = 0; t < seconds && !done(); t += kFrame) driver->step(kFrame);
    return done();
  }
  // Where every card object is drawn.
  std::map<int, eng::Vec2> Positions() const {
    // Keyed by card index, so two maps compare card by card; the positions must be exactly equal,
    // and the smallest drift counts as movement.
    std::map<int, eng::Vec2> positions;
    for (const auto& [index, obj] : Manager().DictCardToObject) positions[index] = obj->worldPosition();
    return positions;
  }

  int solutionSteps = 0;
};

TEST_F(SOLReplayControlsTest, PauseStopsEveryCardAndStepPlaysExactlyOneStep) {
  StartReplay();
  driver->step(0.03f);  // within a step: its cards are on their way
  Press("Pause");
  EXPECT_TRUE(Bar().Control().IsPaused());
  EXPECT_EQ(Engine().time().timeScale(), 0.0f);
  const int played = AutoPlay().StepsPlayed();
  const auto stopped = Positions();
  const Board board = Snapshot();
  // Five seconds are far more than a step takes at normal speed, so a replay that was still
  // running would show up in one of the three comparisons.
  driver->advance(5.0, kFrame);
  EXPECT_EQ(Positions(), stopped) << "a card moved while paused";
  EXPECT_EQ(Snapshot(), board);
  EXPECT_EQ(AutoPlay().StepsPlayed(), played);

  for (int press = 1; press <= 2; ++press) {
    Press("Step");
    ASSERT_TRUE(RunUntil([&] { return AutoPlay().StepsPlayed() == played + press; }));
    // The step may have been counted before its cards came to rest; the long wait lets them land
    // and would also reveal a second step.
    driver->advance(4.0, kFrame);
    EXPECT_EQ(AutoPlay().StepsPlayed(), played + press) << "more than one step for one press";
    const auto after = Positions();
    driver->advance(2.0, kFrame);
    EXPECT_EQ(Positions(), after) << "the cards did not stop after the step";
    EXPECT_EQ(Engine().time().timeScale(), 0.0f);
  }
  Press("Pause");
  EXPECT_FALSE(Bar().Control().IsPaused());
  EXPECT_TRUE(RunUntil([&] { return AutoPlay().StepsPlayed() > played + 3; }));
}

TEST_F(SOLReplayControlsTest, ASpeedChosenTakesEffectAtTheNextStep) {
  StartReplay();
  EXPECT_EQ(Engine().time().timeScale(), 5.0f);
  // The order makes each choice differ from the speed before it: 5 to 2, 2 to 1, 1 to 5. With
  // Speed2 the scale still reads 5 right after the press and 2 once the step count has risen.
  for (const auto& [button, scale] : {std::pair{"Speed2", 2.0f}, std::pair{"Speed1", 1.0f}, std::pair{"SpeedFull", 5.0f}}) {
    SCOPED_TRACE(button);
    const int played = AutoPlay().StepsPlayed();
    const float before = Engine().time().timeScale();
    Press(button);
    EXPECT_EQ(Engine().time().timeScale(), before) << "the step under way changed speed";
    ASSERT_TRUE(RunUntil([&] { return AutoPlay().StepsPlayed() > played; }));
    EXPECT_EQ(Engine().time().timeScale(), scale);
  }
}

TEST_F(SOLReplayControlsTest, LeavingIsOneTapToAFreshDealAtNormalSpeedWithoutTheReplayFlag) {
  StartReplay();
  // Leaving starts from a pause, so the time scale has to come back from 0 and not merely from the
  // replay's speed.
  Press("Pause");
  Press("Leave");
  driver->step(kFrame);
  driver->step(kFrame);
  EXPECT_FALSE(Manager().IsAutoPlay());
  EXPECT_FALSE(Data().GetAutoPlay());
  EXPECT_FALSE(Data().IsReplaying());
  EXPECT_EQ(Engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(Bar().IsShown());
  Settle(3.0);
  // Checked again after the dealing, in case something that runs later brings the replay's speed
  // back.
  EXPECT_EQ(Engine().time().timeScale(), 1.0f);
  EXPECT_EQ(Data().GetStepCount(), 0);
  EXPECT_EQ(AutoPlay().StepsPlayed(), 0);
  // N/A is what a replay shows in place of a score, so another text means that the new game keeps
  // one.
  EXPECT_NE(Manager().object().find("Header/Score/Value")->text()->value(), "N/A");
  EXPECT_FALSE(Manager().IsBoardLocked());
  // Neither the replay nor leaving it counted a game.
  EXPECT_EQ(Data().Statistics().Get(RuleSet::KlondikeDrawOne), RuleStatistics());
}

TEST_F(SOLReplayControlsTest, StepByStepToTheEndWinsWithoutCountingTheWin) {
  StartReplay();
  Press("Pause");
  const int played = AutoPlay().StepsPlayed();
  // Some steps were played before the pause, so the presses start there: with 2 of 20 played, 18
  // are needed.
  for (int i = played; i < solutionSteps; ++i) {
    Press("Step");
    ASSERT_TRUE(RunUntil([&] { return AutoPlay().StepsPlayed() == i + 1; })) << "step " << i;
  }
  // The win celebration comes before the board, so this wait gets 30 s instead of the usual 10.
  ASSERT_TRUE(RunUntil([this] { return OutOfMove().IsBoardShown(); }, 30.0));
  EXPECT_EQ(AutoPlay().StepsPlayed(), solutionSteps);
  EXPECT_EQ(OutOfMove().GetTitle(), "YOU WIN");
  EXPECT_EQ(OutOfMove().GetScoreText(), "Score: N/A");
  EXPECT_FALSE(Bar().IsShown());
  EXPECT_GT(Engine().time().timeScale(), 0.0f) << "the celebration was left paused";
  EXPECT_EQ(Data().Statistics().Get(RuleSet::KlondikeDrawOne).Won(), 0);
}

// A shipped deal paused as soon as the replay begins, still being dealt, and stepped to its end
// in frames of 0.1 s: every step lands as the rules board says, and the deal is won.
TEST_F(SOLReplayControlsTest, AShippedDealSteppedFromItsStartWins) {
  if (!UseShippedLibrary()) GTEST_SKIP() << "no shipped library";
  MakeData(SOLRules::OneCard, 0);
  const int deals = static_cast<int>(Deck().GetLibraryDeals(SOLRules::OneCard).size());
  // A fixed pick makes each run use the same deal; it has to be set before NewGame, which chooses
  // the deal.
  Deck().SetRandom(std::make_unique<FixedRandom>(deals / 3));
  Data().NewGame();
  OpenScreen(720, 1280);
  solutionSteps = Deck().GetStep();
  OutOfMove().DoExampleSolution();
  driver->step(kFrame);
  driver->step(kFrame);
  // Waits for the bar only and not for steps as StartReplay does, so the pause comes before step 0
  // and the loop can count from there.
  ASSERT_TRUE(RunUntil([this] { return Bar().IsShown(); }));
  Press("Pause");
  for (int i = 0; i < solutionSteps; ++i) {
    Press("Step");
    ASSERT_TRUE(RunUntil([&] { return AutoPlay().StepsPlayed() == i + 1; })) << "step " << i;
    // Gives the move time to reach the screen's lists before they are compared with the piles of
    // the rules board.
    driver->advance(0.4, kFrame);
    // Compared after each step, so the first step that goes wrong is named instead of a replay
    // that merely fails to win.
    for (int t = 0; t < kColumnCount; ++t)
      ASSERT_EQ(Indices(Deck().GetListCardPlaying(static_cast<SOLColumnStay>(t))),
                Indices(Deck().GetSOLDeck().Pile(static_cast<SOLPileName>(t))))
          << "column " << t + 1 << " after step " << i;
  }
  ASSERT_TRUE(RunUntil([this] { return OutOfMove().IsBoardShown(); }, 30.0));
  EXPECT_TRUE(Manager().IsWin());
  EXPECT_EQ(OutOfMove().GetTitle(), "YOU WIN");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
