/*
 * Makes moves on prepared boards, takes them back, and compares the board, score, undo list and
 * step counters with what they were before. The table-driven test covers one move of each kind,
 * while the others deal with the recycle, the order of the talon, a turned screen, the undo button
 * and a long replay. Two counters behave differently throughout: Data().GetStepCount() goes up for
 * a move and again for its undo, while Manager().GetCountStep() goes back down.
 */
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

// One move and its undo: the move is a tap on a card, or a drag of it onto a card or an empty
// foundation slot, after some presses on the stock.
struct UndoCase {
  const char* name;
  std::vector<std::vector<std::string>> columns;
  std::vector<std::vector<std::string>> foundations;
  // Listed in the order the cards are turned. When empty, the stock gets the cards not placed
  // elsewhere.
  std::vector<std::string> deck;
  int stockPresses;
  const char* moved;  // the card tapped or dragged; "stock" for one more press
  int dropOnSlot;     // -1: a tap; otherwise the drag's target slot
  // Expected change of the score by the move alone, before the undo.
  int points;
};

class SOLUndoCaseTest : public SOLFeatureTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(SOLUndoCaseTest, UndoRestoresTheThreeRecordsAndTheScore) {
  const UndoCase& c = GetParam();
  Layout layout;
  // Columns and foundation slots the case does not list stay empty.
  for (std::size_t i = 0; i < c.columns.size(); ++i) layout.columns[i] = c.columns[i];
  for (std::size_t i = 0; i < c.foundations.size(); ++i) layout.foundations[i] = c.foundations[i];
  layout.deck = c.deck;
  Open(layout);
  for (int i = 0; i < c.stockPresses; ++i) PressStock();
  Settle();
  // Taken after the stock presses, so the undo must lead back to the turned talon and not to the
  // board as opened.
  const Board before = Snapshot();
  const int steps = Data().GetStepCount();
  const std::size_t records = Manager().ListStepUndo.size();
  // A tap leaves the choice of target to the game. The ace that changes foundation slots is
  // dragged, because the case needs one particular slot.
  if (std::string(c.moved) == "stock") PressStock();
  else if (c.dropOnSlot < 0) Tap(*Card(c.moved));
  else DragOnto(*Card(c.moved), *Manager().GetParentCardComplete(static_cast<SOLCompletePosition>(c.dropOnSlot)));
  Settle();
  // One move makes one undo entry, even when it also turns up the card below.
  ASSERT_EQ(Manager().ListStepUndo.size(), records + 1) << c.name;
  EXPECT_EQ(Data().GetScore() - before.score, c.points) << c.name;
  ASSERT_EQ(Records(), "") << c.name;
  PressUndo();
  EXPECT_EQ(Snapshot(), before) << c.name;
  EXPECT_EQ(Data().GetStepCount(), steps + 2) << c.name << ": the move and its undo are two steps";
  EXPECT_EQ(Manager().ListStepUndo.size(), records) << c.name;
  EXPECT_EQ(Records(), "") << c.name;
  // A card that the move uncovered must be face down again after the undo. Resetting only its
  // state would leave the face showing or the button live, so both are checked on every face-down
  // card.
  for (const auto& column : Manager().CardStay)
    for (eng::SceneObject* card : column) {
      if (Manager().ObjectIsFlip(card)) continue;
      EXPECT_EQ(card->sprite(), Manager().GetCardBack()) << c.name << ": a face-down card shows its face";
      EXPECT_FALSE(card->button()->enabled()) << c.name << ": a face-down card takes taps";
    }
}

// Points for a move between columns depend on what it leaves behind: 0 over a card already face
// up, 11 when a face-down card is uncovered, 6 when the column is emptied. Leaving a foundation
// for a column costs 30, and the undo has to give that back too.
INSTANTIATE_TEST_SUITE_P(
    Moves, SOLUndoCaseTest,
    ::testing::Values(
        UndoCase{"column to column uncovering a card", {{"~5S", "9H"}, {"10C"}}, {}, {}, 0, "9H", -1, 11},
        UndoCase{"column to column from a face-up card", {{"~4C", "10S", "9H"}, {"10C"}}, {}, {}, 0, "9H", -1, 0},
        UndoCase{"a run from a column", {{"~4C", "10D", "9S"}, {"JC"}}, {}, {}, 0, "10D", -1, 11},
        UndoCase{"the bottom card empties its column", {{"9H"}, {"10C"}}, {}, {}, 0, "9H", -1, 6},
        UndoCase{"column to foundation uncovering a card", {{"~4C", "2H"}}, {{"AH"}}, {}, 0, "2H", -1, 25},
        UndoCase{"talon to column", {{"10C"}}, {}, {"5D", "9H"}, 2, "9H", -1, 10},
        UndoCase{"talon to foundation", {{"~KC"}}, {}, {"5D", "AH"}, 2, "AH", -1, 25},
        UndoCase{"foundation to column", {{"3C"}}, {{"AH", "2H"}}, {}, 0, "2H", -1, -30},
        UndoCase{"an Ace between foundation slots", {{"~KC"}}, {{"AH"}}, {}, 0, "AH", 1, 0},
        UndoCase{"a stock press", {{"~KC"}}, {}, {}, 3, "stock", -1, 0}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return "Case" + std::to_string(info.index); });

// The 9 of hearts on a face-down card, and the 10 of clubs to take it.
class SOLUndoTest : public SOLFeatureTest {
 protected:
  void OpenNineOnTen() {
    Layout layout;
    layout.columns[0] = {"~5S", "9H"};
    layout.columns[1] = {"10C"};
    Open(layout);
  }
};

// Draw one and draw three: the recycle is taken back like any press and keeps its pass.
TEST_F(SOLUndoTest, UndoOfARecycleShowsTheLastDrawAgainAndKeepsThePass) {
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    Layout layout;
    layout.rules = rules;
    // Seven cards are placed, which leaves 45 for the stock. That divides by three, so draw three
    // ends on a full draw and both rules show three cards in the fan.
    layout.columns = {{"~AC"}, {"~AD"}, {"~AH"}, {"~AS"}, {"~2C"}, {"~2D"}, {"2H"}};
    Open(layout);
    const int presses = rules == SOLRules::OneCard ? 45 : 15;
    for (int i = 0; i < presses; ++i) PressStock();
    ASSERT_EQ(DeckUI().GetCardCount(), 45);
    // All cards are turned, so this press recycles instead of drawing.
    PressStock();
    ASSERT_EQ(DeckUI().GetCardCount(), 0);
    ASSERT_EQ(Data().GetDeckPass(), 1);
    const int score = Data().GetScore();
    PressUndo();
    EXPECT_EQ(DeckUI().GetCardCount(), 45);
    EXPECT_EQ(Talon(), Manager().CardInDeck.back());
    EXPECT_EQ(DeckUI().GetListCardAppear().size(), 3u);
    EXPECT_FALSE(DeckUI().GetDeckButton()->activeSelf());
    EXPECT_EQ(Data().GetDeckPass(), 1);
    EXPECT_EQ(Data().GetScore(), score);
    EXPECT_EQ(Records(), "");
  }
}

TEST_F(SOLUndoTest, TalonCardTakenBackIsTurnedAgainInTheSameOrder) {
  Layout layout;
  layout.columns[0] = {"10C"};
  layout.deck = {"5D", "6S", "9H", "7S"};
  Open(layout);
  // The third press brings 9H to the top of the talon, and the tap then sends it to the 10 of
  // clubs.
  for (int i = 0; i < 3; ++i) PressStock();
  Settle();
  Tap(*Talon());
  Settle();
  ASSERT_EQ(Deck().GetLastCardPlaying(SOLColumnStay::One)->Index(), CardIndex("9H"));
  PressUndo();
  EXPECT_EQ(Talon(), Card("9H"));
  // The card must return to index 2, its old place, and not to the end of the list behind 7S.
  EXPECT_EQ(Manager().CardInDeck[2], Card("9H"));
  EXPECT_EQ(DeckUI().GetListCardAppear(), (std::vector<eng::SceneObject*>{Card("9H"), Card("6S"), Card("5D")}));
  // The next press turns 7S and not 9H again, which shows that the turned count went back to three
  // along with the card.
  PressStock();
  EXPECT_EQ(Talon(), Card("7S"));
  EXPECT_EQ(Records(), "");
}

TEST_F(SOLUndoTest, UndoAfterTurningTheScreenPutsTheCardUnderTheShownPlaceholder) {
  OpenNineOnTen();
  Tap(*Card("9H"));
  Settle();
  // The step was recorded in portrait and is taken back in landscape. The expected parent is asked
  // for after the resize, so it belongs to the layout then in use.
  driver->resize(1280, 720);
  Settle();
  PressUndo();
  EXPECT_EQ(Card("9H")->parent(), Manager().GetParentCardStay(SOLColumnStay::One));
  EXPECT_EQ(Records(), "");
}

TEST_F(SOLUndoTest, UndoButtonIsGreyWithoutStepsAndAnEmptyUndoOnlyCountsNothing) {
  OpenNineOnTen();
  eng::SceneObject& undo = *Manager().GetUndoButton();
  EXPECT_FALSE(undo.button()->interactable());
  Tap(*Card("9H"));
  Settle();
  EXPECT_TRUE(undo.button()->interactable());
  EXPECT_EQ(undo.tint().r, 1.0f);
  PressUndo();
  EXPECT_FALSE(undo.button()->interactable());
  EXPECT_LT(undo.tint().r, 1.0f);
  const int steps = Data().GetStepCount();
  // Calls the manager directly, since the button is no longer interactable. With no step left, the
  // call must not raise the step count.
  Manager().Undo();
  EXPECT_EQ(Data().GetStepCount(), steps);
}

// Every step of a library deal's solution, then every step taken back: the deal is as dealt.
TEST_F(SOLUndoTest, TakingBackAWholeGameStepByStepReturnsToTheDeal) {
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    SCOPED_TRACE(rules == SOLRules::OneCard ? "draw one" : "draw three");
    MakeData(rules, 0);
    Data().NewGame();  // the store still holds the game of the rule before
    Launch(rules, 0);
    Settle();
    // Keeps the clock from running while the many steps settle.
    Manager().StopTimeCount();
    const Board dealt = Snapshot();
    const int steps = Deck().GetStep();
    ASSERT_GT(steps, 10);
    // Integer division: a solution of 100 steps is played for 66 and the last third is left out.
    // The check above guarantees at least 7 steps.
    const int played = steps * 2 / 3;
    for (int i = 0; i < played; ++i) {
      // Steps must run in order from 0, since each move relies on the board the one before it
      // left.
      AutoPlay().PlayStep(i);
      Settle(0.4);
      ASSERT_EQ(Records(), "") << "step " << i;
    }
    ASSERT_EQ(Manager().GetCountStep(), played);
    for (int i = 0; i < played; ++i) {
      PressUndo();
      // Checked after every undo, so a failure names the step that broke the board and not just
      // the end result.
      ASSERT_EQ(Records(), "") << "undo " << i;
    }
    EXPECT_EQ(Snapshot(), dealt);
    // With 66 steps played this is 132, while the manager's count is back at 0.
    EXPECT_EQ(Data().GetStepCount(), 2 * played);
    EXPECT_EQ(Manager().GetCountStep(), 0);
  }
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
