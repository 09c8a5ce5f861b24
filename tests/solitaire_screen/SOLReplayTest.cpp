#include "solitaire/SOLDeck.h"
#include "tests/solitaire_play/SOLPlayFixture.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

// The solution replay on the headless screen, in frames of 0.1 s of real time: half a second of
// game time, one replayed step, while it runs five times faster.
class SOLReplayTest : public SOLFeatureTest {
 protected:
  static constexpr float kFrame = 0.1f;

  // Runs the screen that the request for the solution loads, to its "YOU WIN" board; with
  // checkRecords, the three records are checked at every frame until the game is won.
  void RunReplay(bool checkRecords, const Board* dealt = nullptr) {
    driver->step(kFrame);
    driver->step(kFrame);
    ASSERT_TRUE(Manager().IsAutoPlay()) << "the new screen does not replay";
    if (dealt) {
      const Board start = Snapshot();
      EXPECT_EQ(start.columns, dealt->columns) << "another deal is replayed";
      EXPECT_EQ(start.deck, dealt->deck) << "another deal is replayed";
    }
    bool fast = false;
    bool triedUndo = false;
    for (int frame = 0; frame < 40000 && !OutOfMove().IsBoardShown(); ++frame) {
      // The replay starts once the deal has been dealt; the records agree from then on.
      fast = fast || (AutoPlay().IsRunning() && Engine().time().timeScale() == 5.0f);
      if (fast && !triedUndo && Manager().GetCountStep() > 5) {
        triedUndo = true;
        const int records = Manager().GetCountStep();
        Manager().Undo();
        driver->tap(*HintOf().GetHintButton());
        EXPECT_EQ(Manager().GetCountStep(), records) << "a replayed move was taken back";
        EXPECT_EQ(Manager().GetObjectHinting(), nullptr) << "a hint during the replay";
        EXPECT_TRUE(AutoPlay().IsRunning());
      }
      if (checkRecords && fast && !Manager().IsWin()) ASSERT_EQ(Records(), "") << "frame " << frame;
      // A refused step ends the replay short of the win: fail now, not after the frame budget.
      if (fast && !AutoPlay().IsRunning() && !Manager().IsWin())
        FAIL() << "the replay stopped before the win at frame " << frame << " after "
               << Manager().GetCountStep() << " steps";
      driver->step(kFrame);
    }
    EXPECT_TRUE(fast) << "the replay never ran five times faster";
    EXPECT_TRUE(Manager().IsWin());
    EXPECT_EQ(OutOfMove().GetTitle(), "YOU WIN");
    EXPECT_EQ(OutOfMove().GetScoreText(), "Score: N/A");
    EXPECT_FALSE(Data().GetAutoPlay()) << "the next screen would replay again";
  }

  // Deals library deal n of the rule, asks for its solution and replays it to the win.
  void ReplayDeal(SOLRules rules, int n, bool checkRecords) {
    SCOPED_TRACE((rules == SOLRules::OneCard ? "draw one deal " : "draw three deal ") + std::to_string(n));
    // One data layer serves every deal, as in a run of the app: the library is read once.
    if (!scope) MakeData(rules, n);
    Deck().SetRandom(std::make_unique<FixedRandom>(n));
    Data().SetRulesPlaying(rules);
    Data().NewGame();
    driver.reset();
    OpenScreen(720, 1280);
    const Board dealt = Snapshot();
    const int wins = Data().GetWinCount();
    const int highScore = Data().GetHighScore(rules);
    ASSERT_GT(Deck().GetStep(), 0);
    OutOfMove().DoExampleSolution();
    RunReplay(checkRecords, &dealt);
    EXPECT_EQ(Data().GetWinCount(), wins) << "a replayed win counts";
    EXPECT_EQ(Data().GetHighScore(rules), highScore);
  }

  // Columns and deck area of library deal n as a fresh rules board deals it.
  Board LibraryBoard(SOLRules rules, int n) const {
    const std::string& deal = Deck().GetLibraryDeals(rules)[static_cast<std::size_t>(n)];
    SOLDeck board;
    board.ResetFromClearString(deal, Deck().GetLibrarySolution(rules, deal), static_cast<SOLDrawType>(rules));
    Board dealt;
    for (int t = 0; t < kColumnCount; ++t) dealt.columns.push_back(Indices(board.Pile(static_cast<SOLPileName>(t))));
    const std::vector<CORE::Card>& stock = board.CardsInStock();
    dealt.deck = Indices({stock.rbegin(), stock.rend()});
    return dealt;
  }

  // The new-game choice after the replay: a normal deal at normal speed.
  void ChooseDrawOne() {
    driver->tap(*OutOfMove().object().find("Window/Panel/Draw1"));
    driver->step(kFrame);
    driver->step(kFrame);
    EXPECT_EQ(Engine().time().timeScale(), 1.0f);
    EXPECT_FALSE(Manager().IsAutoPlay());
    EXPECT_EQ(Data().RulesPlaying(), SOLRules::OneCard);
    Settle(3.0);
    EXPECT_NE(Manager().object().find("Header/Score/Value")->text()->value(), "N/A");
  }
};

TEST_F(SOLReplayTest, SolutionOfEachRuleReplaysTheSameDealToTheWinWithTheRecordsTogether) {
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    ReplayDeal(rules, 0, true);
    if (HasFatalFailure()) return;
    ChooseDrawOne();
  }
}

TEST_F(SOLReplayTest, NoMoreMoveOffersTheSolutionThroughItsButton) {
  MakeData(SOLRules::OneCard, 0);
  Data().NewGame();
  Launch(SOLRules::OneCard, 0);
  OutOfMove().Show(true, "NO MORE MOVE", false);
  Settle(0.5);
  ASSERT_TRUE(OutOfMove().IsSolutionShown());
  EXPECT_FALSE(OutOfMove().IsBoardShown());
  driver->tap(*OutOfMove().object().find("SolutionWindow/Panel/Solution"));
  RunReplay(false);
}

// The first deal of each rule is dealt and played as usual; from then on the next deal is made
// the deal in play on the won screen and its solution asked for there, as the solution board does.
TEST_F(SOLReplayTest, TwentyShippedDealsOfEachRuleReplayToTheWin) {
  if (!UseShippedLibrary()) GTEST_SKIP() << "no shipped library";
  MakeData(SOLRules::OneCard, 0);
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    const int deals = static_cast<int>(Deck().GetLibraryDeals(rules).size());
    ASSERT_GE(deals, 20);
    ReplayDeal(rules, 0, true);
    for (int i = 1; i < 20 && !HasFatalFailure(); ++i) {
      const int n = i * deals / 20;
      SCOPED_TRACE((rules == SOLRules::OneCard ? "draw one deal " : "draw three deal ") + std::to_string(n));
      Data().SetIndexDeckCanWin(n);
      OutOfMove().DoExampleSolution();
      const Board dealt = LibraryBoard(rules, n);
      RunReplay(i < 3, &dealt);
    }
    if (HasFatalFailure()) return;
  }
  ChooseDrawOne();
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
