#include <random>

#include "solitaire/SOLUtils.h"
#include "solitaire_play/SOLBoardPosition.h"
#include "solver/klondike/KlondikeDeckPosition.h"
#include "solitaire_play/SOLMenu.h"
#include "solitaire_play/SOLRuleSet.h"
#include "tests/solitaire_play/SOLPlayFixture.h"
#include "tests/solitaire_screen/SOLVerdictFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLSolveFromHereTest : public SOLVerdictTest {
 protected:
  static constexpr float kFrame = 0.1f;

  // Library deal n on a fresh screen over the one data layer of the run.
  void Deal(SOLRules rules, int n) {
    Deck().SetRandom(std::make_unique<FixedRandom>(n));
    Data().SetRulesPlaying(rules);
    Data().NewGame();
    driver.reset();
    OpenScreen(720, 1280);
    Settle(2.0);
  }

  // Ten random legal moves that keep the deal winnable, through the screen's move input: a move
  // drawn from the legal ones is played when a line from the board after it is found within a
  // small budget (the line is the witness), else another is drawn; after a run of draws without
  // one, the first move of the worker's line is played. Cards are not taken back off the
  // foundations (no line needs it).
  // The dot is off meanwhile (its worker would judge every board on the way), on for the last.
  void TenWinnableMoves(std::mt19937& rng) {
    PlayerOptions::Set(PlayerOption::SolWinnability, false);
    for (int tries = 0, misses = 0; tries < 200 && Manager().GetCountStep() < 10; ++tries) {
      const int turned = DeckUI().GetCardCount();
      const std::optional<SOLDeck> board = Deck().BoardOnScreen(turned);
      ASSERT_TRUE(board);
      std::vector<std::uint8_t> legal;
      for (int a = 0; a < SOLUtils::kActionCount; ++a)
        if (board->CanMoveAction(a) && !IsFoundation(SOLUtils::GetAction(a).first)) legal.push_back(static_cast<std::uint8_t>(a));
      ASSERT_FALSE(legal.empty());
      std::uint8_t action = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      if (misses >= kMissesBeforeLine) {
        PlayerOptions::Set(PlayerOption::SolWinnability, true);
        ASSERT_EQ(AwaitVerdict(), "winnable");
        action = Judge().WinningLine()->front();
      } else {
        SOLDeck after = *board;
        after.MoveAction(action);
        const std::optional<dealgen::KlondikePosition> position = dealgen::readKlondikePosition(after);
        ASSERT_TRUE(position);
        if (JudgeWithin(*position, kMoveCheckBudget) != PLAY::Winnable::Yes) {
          ++misses;
          continue;
        }
      }
      misses = 0;
      PlayerOptions::Set(PlayerOption::SolWinnability, false);
      const int before = Manager().GetCountStep();
      ASSERT_TRUE(Deck().TakeLineFromHere(turned, {action}));
      ASSERT_TRUE(AutoPlay().PlayStep(0));
      Settle(0.6);
      ASSERT_EQ(Manager().GetCountStep(), before + 1) << "the move was not made";
    }
    PlayerOptions::Set(PlayerOption::SolWinnability, true);
    ASSERT_EQ(Manager().GetCountStep(), 10) << "no ten moves were found that keep the deal winnable";
    ASSERT_EQ(AwaitVerdict(), "winnable");
  }
  static constexpr std::int64_t kMoveCheckBudget = 20'000;
  static constexpr int kMissesBeforeLine = 6;

  void AskFromTheMenu() {
    Engine().findComponent<SOLMenu>()->MenuButton();
    Settle(0.5);
    driver->tap(*Manager().object().find("SideMenu/SolveHere"));
  }
  void AskFromTheNoMoreMoveBoard() {
    OutOfMove().Show(true, "NO MORE MOVE", false);
    Settle(0.5);
    ASSERT_TRUE(OutOfMove().OffersSolveFromHere());
    driver->tap(*OutOfMove().object().find("SolutionWindow/Panel/SolveHere"));
  }

  // Runs the line to its "YOU WIN" board, trying an undo and a hint on the way.
  void RunToTheWin() {
    driver->step(kFrame);
    ASSERT_TRUE(Manager().IsAutoPlay()) << "the line did not start";
    ASSERT_TRUE(AutoPlay().IsRunning());
    EXPECT_EQ(Manager().object().find("Header/Score/Value")->text()->value(), "N/A");
    bool tried = false;
    for (int frame = 0; frame < 40000 && !OutOfMove().IsBoardShown(); ++frame) {
      if (!tried && AutoPlay().StepsPlayed() > 3) {
        tried = true;
        const int steps = Manager().GetCountStep();
        Manager().Undo();
        PressHint();
        EXPECT_EQ(Manager().GetCountStep(), steps) << "a move of the line was taken back";
        EXPECT_EQ(Manager().GetObjectHinting(), nullptr) << "a hint while the line plays";
      }
      if (!AutoPlay().IsRunning() && !Manager().IsWin())
        FAIL() << "the line stopped short of the win after " << AutoPlay().StepsPlayed() << " steps";
      driver->step(kFrame);
    }
    EXPECT_TRUE(Manager().IsWin());
    EXPECT_EQ(OutOfMove().GetTitle(), "YOU WIN");
    EXPECT_EQ(OutOfMove().GetScoreText(), "Score: N/A");
  }

  // Twenty shipped deals of the rule, spread over its library: ten winnable random moves each, then
  // the line from there, asked for from the side menu and the NO MORE MOVE board by turns.
  void SolveTwentyDeals(SOLRules rules) {
    if (!UseShippedLibrary()) GTEST_SKIP() << "no shipped library";
    MakeData(rules, 0);
    std::mt19937 rng(rules == SOLRules::OneCard ? 2026 : 2027);
    const RuleSet ruleSet = RuleSetOf(rules);
    Data().Statistics().GameStarted(ruleSet);  // one game won by hand: a streak to keep
    Data().Statistics().GameWon(ruleSet, 120, 90, 600);
    const int deals = static_cast<int>(Deck().GetLibraryDeals(rules).size());
    for (int i = 0; i < 20 && !HasFatalFailure(); ++i) {
      const int n = i * deals / 20;
      SCOPED_TRACE("deal " + std::to_string(n));
      Deal(rules, n);
      TenWinnableMoves(rng);
      if (HasFatalFailure()) return;
      ASSERT_NE(Judge().WinningLine(), nullptr);
      if (i % 2 == 0) AskFromTheMenu();
      else AskFromTheNoMoreMoveBoard();
      RunToTheWin();
      const RuleStatistics after = Data().Statistics().Get(ruleSet);
      EXPECT_EQ(after.Won(), 1) << "a solved game counted as a win";
      EXPECT_EQ(after.CurrentStreak(), 1) << "a solved game broke the streak";
      EXPECT_FALSE(after.IsOpen());
      EXPECT_FALSE(Data().GetAutoPlay()) << "the next screen would replay";
    }
  }
};

class SOLSolveFromHereRuleTest : public SOLSolveFromHereTest, public ::testing::WithParamInterface<SOLRules> {};

TEST_P(SOLSolveFromHereRuleTest, AfterTenWinnableRandomMovesTwentyDealsAreSolvedToTheWinAndNeverCount) {
  SolveTwentyDeals(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rules, SOLSolveFromHereRuleTest, ::testing::Values(SOLRules::OneCard, SOLRules::ThreeCard),
                         [](const auto& info) { return info.param == SOLRules::OneCard ? "DrawOne" : "DrawThree"; });

// A winnable board offers "Solve from here" on the NO MORE MOVE board; an unknown or lost one
// shows the stored solution alone.
TEST_F(SOLSolveFromHereTest, TheNoMoreMoveBoardOffersItOnlyWhenAWinningLineIsKnown) {
  struct Case {
    const char* name;
    bool lost;
  };
  for (const Case& c : {Case{"winnable", false}, Case{"lost", true}}) {
    SCOPED_TRACE(c.name);
    const Layout layout = NearlyLostLayout(c.lost);
    Open(layout);
    ASSERT_EQ(AwaitVerdict(), c.lost ? "lost" : "winnable");
    OutOfMove().Show(true, "NO MORE MOVE", false);
    Settle(0.5);
    EXPECT_EQ(OutOfMove().OffersSolveFromHere(), !c.lost);
    EXPECT_EQ(OutOfMove().object().find("SolutionWindow/Panel/SolveHere")->activeSelf(), !c.lost);
    EXPECT_TRUE(OutOfMove().object().find("SolutionWindow/Panel/Solution")->activeSelf());
    EndProcess();
    driver.reset();
  }
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
