#include "solitaire/SOLDeck.h"
#include "solitaire_play/SOLWinEffect.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using P = SOLPileName;

// Whole games played on the screen through taps and drags, with the three records checked after
// every step.
class SOLScriptedGameTest : public SOLScreenTest {
 protected:
  // Plays known solution step `step` of the rules board on the screen: a tap on the stock, or a
  // drag of the card the step carries onto its target.
  void PlayStep(int step) {
    const SOLDeck& rules = Deck().GetSOLDeck();
    const SOLPilePair action = rules.KnownActions()[static_cast<std::size_t>(step)];
    const std::vector<CORE::Card> carried = rules.CanMove(action.first, action.second);
    P from, to;
    // A refused step would read as a stock press and the game would wander off: stop at once.
    ASSERT_TRUE(Deck().DoAction(step, from, to)) << "step " << step << " is refused by the board";
    if (from == P::Stock) {
      PressStock();
      return;
    }
    ASSERT_FALSE(carried.empty()) << "step " << step;
    eng::SceneObject* card = ObjectOf(carried.front().Index());
    ASSERT_NE(card, nullptr);
    if (from == P::Talon) {
      ASSERT_EQ(card, Talon()) << "step " << step << ": the talon shows another card";
    }
    eng::SceneObject* target = IsTableau(to) ? Top(Deck().GetPileToColumn(to))
                                             : Manager().GetLastObjectInComplete(Deck().GetPileToComplete(to));
    DragOnto(*card, *target);
  }

  // Deals library deal n of the rule and plays its solution to the end.
  void PlayDeal(SOLRules rules, int n) {
    MakeData(rules, n);
    Launch(rules, n);
    Settle();
    ASSERT_EQ(Records(), "") << "after the deal";
    const int steps = Deck().GetStep();
    ASSERT_GT(steps, 0);
    for (int step = 0; step < steps; ++step) {
      PlayStep(step);
      if (HasFatalFailure()) return;
      Settle(0.7);
      if (Manager().IsWin()) {
        EXPECT_EQ(step, steps - 1) << "won before the last step";
        break;
      }
      ASSERT_EQ(Records(), "") << "deal " << n << " step " << step << " of " << steps;
    }
    EXPECT_TRUE(Manager().IsWin()) << "deal " << n;
    // The celebration has taken every foundation card into its flight.
    EXPECT_EQ(Engine().findComponent<SOLWinEffect>()->GetClones().size(), 52u) << "deal " << n;
    EXPECT_EQ(Data().GetStepCount(), 0) << "the stored game is cleared at the win";
    EXPECT_FALSE(Data().GetGameSaved());
    // Nothing is left to finish or to take back.
    EXPECT_FALSE(Manager().GetAutoDoneButton()->activeSelf()) << "deal " << n;
    EXPECT_TRUE(Manager().ListStepUndo.empty()) << "deal " << n;
    EXPECT_FALSE(Manager().GetUndoButton()->button()->interactable()) << "deal " << n;
  }
};

TEST_F(SOLScriptedGameTest, WinnableLibraryDealsPlayToAWinWithTheRecordsTogether) {
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    SCOPED_TRACE(rules == SOLRules::OneCard ? "draw one" : "draw three");
    PlayDeal(rules, 0);
    if (HasFatalFailure()) return;
  }
}

TEST_F(SOLScriptedGameTest, ShippedDealsPlayToAWinWithTheRecordsTogether) {
  if (!UseShippedLibrary()) GTEST_SKIP() << "no shipped library";
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    SCOPED_TRACE(rules == SOLRules::OneCard ? "draw one" : "draw three");
    PlayDeal(rules, 3);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
