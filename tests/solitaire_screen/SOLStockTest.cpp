/*
 * Presses the stock on prepared boards and checks the turned count, the fan of shown cards, the
 * pass counter and the step counters. A test writes a layout as a saved game, launches the screen
 * on it, presses, and reads the results back from DeckUI(), Manager() and Data(). Turning a card
 * does not take it out of CardInDeck, so the turned count tells how far the pass has come and a
 * fan can be written as indices into that list.
 */
#include <algorithm>

#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLStockTest : public SOLScreenTest {
 protected:
  // A board whose deck area holds `count` cards: the rest lie face down in the columns.
  void OpenWithDeck(SOLRules rules, int count) {
    Layout layout;
    layout.rules = rules;
    // Cards go round the seven columns one at a time: a count of 24 places 28 cards, four to a
    // column. The layout does not list the stock, which gets the cards no column took.
    for (int index = 0, placed = 0; index < 52 - count; ++index, ++placed)
      layout.columns[static_cast<std::size_t>(placed % 7)].push_back("~" + Name(index));
    // Dropping the "~" turns up the last card of each column. back() needs a card in every column,
    // so count may be at most 45.
    for (auto& column : layout.columns) column.back().erase(0, 1);
    MakeSaved(layout);
    Launch(rules);
    Settle();
  }
  static std::string Name(int index) {
    // Aces and twos come last and so are dealt last: with 24 cards in the stock, indices 0 to 27
    // fill the columns with threes to nines. Index 5 gives "4C".
    static const char* kRanks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    return std::string(kRanks[index / 4]) + "SCDH"[index % 4];
  }
  // The fan as indices in the stock list, top first.
  std::vector<int> Fan() const {
    std::vector<int> fan;
    for (eng::SceneObject* card : DeckUI().GetListCardAppear()) {
      // A fan card missing from CardInDeck would come out as the size of the list, which no
      // expected fan contains.
      const auto& cards = Manager().CardInDeck;
      fan.push_back(static_cast<int>(std::find(cards.begin(), cards.end(), card) - cards.begin()));
    }
    return fan;
  }
  // Takes back a stock press through DeckUI() itself, so it works only while the last step is such
  // a press. The position is read from the step before its entry is popped.
  void Undo() {
    const SOLUndo* step = Manager().GetLastStep();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->GetDeckPress());
    DeckUI().UndoDeckPress(step->GetPositionDeck());
    Manager().ListStepUndo.pop_back();
    Settle();
  }
};

// Presses on a full stock: how many cards each turns, and what the fan shows after the last.
struct PassCase {
  SOLRules rules;
  int deck;
  // Running totals, not cards per press; the length of the list is also the number of presses
  // made.
  std::vector<int> turnedAfterEachPress;
  std::vector<int> lastFan;
};

class SOLStockPassTest : public SOLStockTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(SOLStockPassTest, PressesTurnThePassAndTheNextPressRecycles) {
  const PassCase& c = GetParam();
  OpenWithDeck(c.rules, c.deck);
  for (std::size_t i = 0; i < c.turnedAfterEachPress.size(); ++i) {
    PressStock();
    EXPECT_EQ(DeckUI().GetCardCount(), c.turnedAfterEachPress[i]) << "press " << i + 1;
  }
  Settle();
  EXPECT_EQ(Fan(), c.lastFan);
  EXPECT_FALSE(DeckUI().GetDeckButton()->activeSelf());
  EXPECT_TRUE(DeckUI().GetBoardCardDeck()->activeSelf());
  // Turning the last card does not end the pass; the counter moves on with the recycling press
  // below.
  EXPECT_EQ(Data().GetDeckPass(), 0);
  const int presses = static_cast<int>(c.turnedAfterEachPress.size());
  PressStock();
  Settle();
  EXPECT_EQ(DeckUI().GetCardCount(), 0);
  EXPECT_TRUE(Fan().empty());
  EXPECT_EQ(Data().GetDeckPass(), 1);
  // The recycle is a step like any press: 22 cards at draw three take 8 presses, so the count is
  // then 9.
  EXPECT_EQ(Manager().GetCountStep(), presses + 1);
  EXPECT_EQ(Data().GetStepCount(), presses + 1);
  EXPECT_EQ(Data().GetScore(), 0);
  EXPECT_TRUE(DeckUI().GetDeckButton()->activeSelf());
  for (eng::SceneObject* card : Manager().CardInDeck) EXPECT_FALSE(card->activeSelf());
  EXPECT_EQ(Records(), "");
}

// With 22 cards the eighth draw has one card left and the fan shows it alone, without older cards.
// The two-card stock gives a fan shorter than three.
INSTANTIATE_TEST_SUITE_P(
    Passes, SOLStockPassTest,
    ::testing::Values(
        PassCase{SOLRules::OneCard, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, {23, 22, 21}},
        PassCase{SOLRules::ThreeCard, 22, {3, 6, 9, 12, 15, 18, 21, 22}, {21}},
        PassCase{SOLRules::ThreeCard, 24, {3, 6, 9, 12, 15, 18, 21, 24}, {23, 22, 21}},
        PassCase{SOLRules::OneCard, 2, {1, 2}, {1, 0}}));

TEST_F(SOLStockTest, FanLiesAtItsThreePlacesAndOnlyTheTopCardTakesInput) {
  OpenWithDeck(SOLRules::OneCard, 24);
  for (int i = 0; i < 5; ++i) PressStock();
  Settle();
  const auto& fan = DeckUI().GetListCardAppear();
  ASSERT_EQ(fan.size(), 3u);
  for (std::size_t i = 0; i < fan.size(); ++i) {
    EXPECT_EQ(fan[i]->localPosition(), (eng::Vec2{SOLDeckUIManager::kFanX[i], 0.0f}));
    EXPECT_EQ(fan[i]->hitTest(), i == 0);
    // The top card has the highest draw order of the three, 100 below the deck button, and each
    // older card is one lower.
    EXPECT_EQ(fan[i]->drawOrder(), DeckUI().GetDeckButton()->drawOrder() - 100 - static_cast<int>(i));
  }
  const std::vector<int> before = Fan();
  Tap(*fan[1]);
  Settle();
  EXPECT_EQ(Fan(), before) << "a card under the top of the fan cannot be tapped";
  // Still the five presses: the tap on the covered card added no step.
  EXPECT_EQ(Manager().GetCountStep(), 5);
}

TEST_F(SOLStockTest, PlayingTheTopCardBringsTheNextOlderCardBackIntoTheFan) {
  Layout layout;
  layout.deck = {"5C", "6D", "9S", "AH"};
  layout.columns[0] = {"~KS"};
  MakeSaved(layout);
  Launch();
  Settle();
  for (int i = 0; i < 4; ++i) PressStock();
  Settle();
  // Index 3 is the ace of hearts. Once it is played, 5C at index 0, which the fan had dropped,
  // fills the third place.
  ASSERT_EQ(Fan(), (std::vector<int>{3, 2, 1}));
  Tap(*Talon());
  Settle();
  EXPECT_EQ(Fan(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(DeckUI().GetCardCount(), 3);
  EXPECT_EQ(Records(), "");
}

// Taking back stock presses: the recycle of a 22-card draw-three pass and its last one-card draw.
TEST_F(SOLStockTest, UndoOfTheRecycleShowsTheLastDrawAndKeepsThePass) {
  OpenWithDeck(SOLRules::ThreeCard, 22);
  // Eight presses turn the 22 cards, seven of three and one of one; the ninth recycles.
  for (int i = 0; i < 9; ++i) PressStock();
  ASSERT_EQ(Data().GetDeckPass(), 1);
  Undo();
  EXPECT_EQ(DeckUI().GetCardCount(), 22);
  EXPECT_EQ(Fan(), (std::vector<int>{21}));
  EXPECT_TRUE(DeckUI().GetBoardCardDeck()->activeSelf());
  EXPECT_FALSE(DeckUI().GetDeckButton()->activeSelf());
  EXPECT_EQ(Data().GetDeckPass(), 1);
  Undo();
  EXPECT_EQ(DeckUI().GetCardCount(), 21);
  EXPECT_EQ(Fan(), (std::vector<int>{20, 19, 18}));
  EXPECT_TRUE(DeckUI().GetDeckButton()->activeSelf());
  PressStock();
  EXPECT_EQ(DeckUI().GetCardCount(), 22);
  EXPECT_EQ(Records(), "");
}

// All 52 cards lie in the columns here, so a press has nothing to turn and nothing to recycle.
TEST_F(SOLStockTest, EmptyDeckListIgnoresPresses) {
  OpenWithDeck(SOLRules::OneCard, 0);
  DeckUI().DeckPress();
  Settle();
  EXPECT_EQ(Manager().GetCountStep(), 0);
  EXPECT_EQ(Data().GetStepCount(), 0);
  EXPECT_EQ(CountSound("Move"), 0);
  EXPECT_EQ(Records(), "");
}

TEST_F(SOLStockTest, ResumedGameKeepsItsTurnedCards) {
  OpenWithDeck(SOLRules::OneCard, 24);
  for (int i = 0; i < 5; ++i) PressStock();
  Relaunch();
  Settle();
  EXPECT_EQ(DeckUI().GetCardCount(), 5);
  EXPECT_EQ(Fan().size(), 3u);
  // The five turned cards are still in the list after the relaunch.
  EXPECT_EQ(Manager().CardInDeck.size(), 24u);
  EXPECT_EQ(Data().GetStepCount(), 5);
  EXPECT_EQ(Records(), "");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
