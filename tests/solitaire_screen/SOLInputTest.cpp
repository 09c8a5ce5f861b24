/*
 * Drives the card table with taps, drags and a pause, and checks where the cards end up. Each test
 * describes a small layout, and Open saves it, launches the screen and waits for it to settle. The
 * pointer then acts on a card found by name, and after another wait the test compares the columns,
 * foundations, score, step count and sounds. Refused moves matter as much as legal ones: the cards
 * must return to their exact places without counting a step.
 */
#include <algorithm>

#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLInputTest : public SOLScreenTest {
 protected:
  void Open(const Layout& layout) {
    MakeSaved(layout);
    Launch();
    Settle();
    ASSERT_EQ(Records(), "");
  }
  eng::SceneObject* Card(const std::string& name) const { return ObjectOf(CardIndex(name)); }
  // Gives card indexes from the bottom of the column to its top, the same order as a layout, so a
  // result can be compared directly with Cards().
  std::vector<int> Column(int c) const {
    std::vector<int> cards;
    for (const CORE::Card& card : Deck().GetListCardPlaying(static_cast<SOLColumnStay>(c))) cards.push_back(card.Index());
    return cards;
  }
  std::vector<int> Cards(std::initializer_list<const char*> names) const {
    std::vector<int> cards;
    for (const char* name : names) cards.push_back(CardIndex(name));
    return cards;
  }
};

// Taps: where the tapped card goes, first match in the fixed order, and the points it earns.
struct TapCase {
  const char* name;
  std::vector<std::vector<std::string>> columns;
  std::vector<std::vector<std::string>> foundations;
  const char* tapped;
  int column;  // where the tapped card lands, or -1 for a foundation
  int slot;
  int points;
};

class SOLTapTest : public SOLInputTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(SOLTapTest, TappedCardGoesToTheFirstLegalPlace) {
  const TapCase& c = GetParam();
  Layout layout;
  // A case lists columns only as far as it needs them; those after the last one listed stay empty
  // and are open to a King.
  for (std::size_t i = 0; i < c.columns.size(); ++i) layout.columns[i] = c.columns[i];
  for (std::size_t i = 0; i < c.foundations.size(); ++i) layout.foundations[i] = c.foundations[i];
  Open(layout);
  const int before = Data().GetScore();
  Tap(*Card(c.tapped));
  Settle();
  if (c.column >= 0) {
    const std::vector<int> column = Column(c.column);
    // Looks anywhere in the column, because a tapped card can bring others along: the two of
    // hearts lands with the ace of spades still on top of it.
    EXPECT_NE(std::find(column.begin(), column.end(), CardIndex(c.tapped)), column.end()) << c.name;
  } else {
    EXPECT_EQ(Deck().GetLastCardComplete(static_cast<SOLCompletePosition>(c.slot))->Index(), CardIndex(c.tapped))
        << c.name;
  }
  EXPECT_EQ(Data().GetScore() - before, c.points) << c.name;
  // A move counts as one step whatever it earns, even the bottom King's move for 0 points.
  EXPECT_EQ(Manager().GetCountStep(), 1);
  EXPECT_EQ(Records(), "") << c.name;
}

// The points show what a reveal adds: a column move scores 6 when it uncovers nothing, while the
// first King uncovers the five of spades and scores 6 + 5 = 11. In the fifth case the two of
// hearts would fit on its ace, but the card on top of it rules out the foundation, so the run goes
// to the three of clubs.
INSTANTIATE_TEST_SUITE_P(
    Taps, SOLTapTest,
    ::testing::Values(
        TapCase{"a King goes to the leftmost empty column", {{}, {}, {"~5S", "KH"}, {"9C"}}, {}, "KH", 0, 0, 11},
        TapCase{"a bottom King moves to another empty column for nothing", {{"KH"}, {}, {"9C"}}, {}, "KH", 1, 0, 0},
        TapCase{"a bottom card that is not a King scores 6", {{"9C"}, {"10H"}}, {}, "9C", 1, 0, 6},
        TapCase{"a top card goes to a foundation before a column", {{"~4C", "2H"}, {"3S"}}, {{"AH"}}, "2H", -1, 0, 25},
        TapCase{"a card with cards on it moves its run to a column", {{"2H", "AS"}, {"3C"}}, {{"AH"}}, "2H", 1, 0, 6},
        TapCase{"a foundation card comes back to a column", {{"3C"}}, {{"AH", "2H"}}, "2H", 0, 0, -30},
        TapCase{"an Ace takes the first empty slot whatever its suit", {{"~7C", "AH"}}, {}, "AH", -1, 0, 25},
        TapCase{"an Ace skips slots already in use", {{"~7C", "AD"}}, {{"AS"}, {"AC"}}, "AD", -1, 2, 25}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(SOLInputTest, TapWithNowhereToGoLeavesTheCardAndSoundsCannotMove) {
  Layout layout;
  // The nine of hearts fits neither the five of spades nor an empty foundation. Five columns are
  // empty, but they take only a King.
  layout.columns[0] = {"~4C", "9H"};
  layout.columns[1] = {"5S"};
  Open(layout);
  const eng::Vec2 before = Card("9H")->worldPosition();
  Tap(*Card("9H"));
  Settle();
  EXPECT_EQ(Column(0), Cards({"4C", "9H"}));
  EXPECT_EQ(Card("9H")->worldPosition(), before);
  EXPECT_EQ(Card("9H")->localScale(), (eng::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(CountSound("CannotMove"), 1);
  EXPECT_EQ(Manager().GetCountStep(), 0);
  EXPECT_EQ(Records(), "");
}

TEST_F(SOLInputTest, TalonAceGoesToTheFirstSlotAndTheFanRefills) {
  Layout layout;
  // The stock is drawn in the order listed, one card a press, so after three presses the ace is on
  // top. When it leaves, the six of diamonds becomes the talon's top card and two cards remain in
  // the fan.
  layout.deck = {"5C", "6D", "AH"};
  layout.columns[0] = {"~KS"};
  Open(layout);
  for (int i = 0; i < 3; ++i) PressStock();
  Settle();
  ASSERT_EQ(Talon(), Card("AH"));
  Tap(*Talon());
  Settle();
  // Spade is merely the name of the first slot here. A slot takes its suit from the ace that lands
  // on it, in this case a heart.
  EXPECT_EQ(Deck().GetLastCardComplete(SOLCompletePosition::Spade)->Index(), CardIndex("AH"));
  EXPECT_EQ(DeckUI().GetListCardAppear().size(), 2u);
  EXPECT_EQ(Talon(), Card("6D"));
  EXPECT_EQ(Data().GetScore(), 25);
  EXPECT_EQ(Records(), "");
}

// A talon card goes to a foundation before a column, and to a column when no foundation takes it.
struct TalonCase {
  const char* name;
  std::vector<std::string> heartFoundation;
  int column;  // where the talon card lands, or -1 for the first foundation
};

class SOLTalonTapTest : public SOLInputTest, public ::testing::WithParamInterface<TalonCase> {};

TEST_P(SOLTalonTapTest, TalonCardTriesTheFoundationsFirst) {
  const TalonCase& c = GetParam();
  Layout layout;
  layout.deck = {"2H"};
  // The three of spades can take the two of hearts in both cases, so only the foundation's content
  // decides where the card goes.
  layout.columns[0] = {"3S"};
  layout.foundations[0] = c.heartFoundation;
  Open(layout);
  PressStock();
  Settle();
  ASSERT_EQ(Talon(), Card("2H")) << c.name;
  Tap(*Talon());
  Settle();
  if (c.column < 0) {
    EXPECT_EQ(Deck().GetLastCardComplete(SOLCompletePosition::Spade)->Index(), CardIndex("2H")) << c.name;
    EXPECT_EQ(Column(0), Cards({"3S"})) << c.name;
  } else {
    EXPECT_EQ(Column(c.column), Cards({"3S", "2H"})) << c.name;
  }
  EXPECT_EQ(Records(), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Talon, SOLTalonTapTest,
                         ::testing::Values(TalonCase{"a foundation and a column both take it", {"AH"}, -1},
                                           TalonCase{"only a column takes it", {}, 0}),
                         [](const ::testing::TestParamInfo<TalonCase>& info) { return "Case" + std::to_string(info.index); });

// Drops: the nearest target within 1.0 world unit takes the card; a foundation's top card must
// not lie exactly under it.
struct DropCase {
  const char* name;
  bool onFoundation;
  float offset;  // from the target, in world units
  bool moves;
};

class SOLDropTest : public SOLInputTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SOLDropTest, DropRadiusDecides) {
  const DropCase& c = GetParam();
  Layout layout;
  layout.columns[0] = {"~4C", "2H"};
  layout.columns[3] = {"3S"};
  layout.foundations[0] = {"AH"};
  Open(layout);
  eng::SceneObject* target = c.onFoundation ? Card("AH") : Card("3S");
  DragTo(*Card("2H"), target->worldPosition() + eng::Vec2{0.0f, -c.offset});
  Settle();
  // Column 0 starts with two cards, so one card left means the drop was accepted, whichever kind
  // of target took it.
  const bool moved = Column(0).size() == 1;
  EXPECT_EQ(moved, c.moves) << c.name;
  if (!c.moves) {
    EXPECT_EQ(Column(0), Cards({"4C", "2H"})) << c.name;
    // A face-down card shifts the next one down by 50 and a face-up card by 100. The two of hearts
    // lies on one face-down card, hence -50; a third card on top of it would lie at -150.
    EXPECT_EQ(Card("2H")->localPosition(), (eng::Vec2{0.0f, -50.0f})) << c.name;
    EXPECT_EQ(CountSound("CannotMove"), 1) << c.name;
  }
  EXPECT_EQ(Records(), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Drops, SOLDropTest,
    ::testing::Values(DropCase{"near a column's top card", false, 0.5f, true},
                      DropCase{"just inside the radius", false, 0.95f, true},
                      DropCase{"outside the radius", false, 1.1f, false},
                      DropCase{"near a foundation's top card", true, 0.3f, true},
                      DropCase{"exactly on a foundation's top card", true, 0.0f, false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(SOLInputTest, RunDroppedOnAFoundationGoesBackToItsColumn) {
  Layout layout;
  // The two of hearts is the next card for this foundation, but it carries the ace of spades. A
  // foundation takes single cards only, so the whole run must return.
  layout.columns[0] = {"~4C", "2H", "AS"};
  layout.foundations[0] = {"AH"};
  Open(layout);
  DragOnto(*Card("2H"), *Card("AH"));
  Settle();
  EXPECT_EQ(Column(0), Cards({"4C", "2H", "AS"}));
  EXPECT_EQ(Card("AS")->localPosition(), (eng::Vec2{0.0f, -150.0f}));
  // A local position means little without its parent, so the test also checks that the card hangs
  // under its own column again.
  EXPECT_EQ(Card("AS")->parent(), Manager().GetParentCardStay(SOLColumnStay::One));
  EXPECT_EQ(CountSound("CannotMove"), 1);
  EXPECT_EQ(Manager().GetCountStep(), 0);
  EXPECT_EQ(Records(), "");
}

TEST_F(SOLInputTest, DraggedRunFollowsAndLandsWithTheRevealedCardTurnedUp) {
  Layout layout;
  layout.columns[0] = {"~4C", "9H", "8S"};
  layout.columns[2] = {"10C"};
  Open(layout);
  DragOnto(*Card("9H"), *Card("10C"));
  Settle();
  EXPECT_EQ(Column(2), Cards({"10C", "9H", "8S"}));
  EXPECT_TRUE(Manager().ObjectIsFlip(Card("4C")));
  EXPECT_TRUE(Card("4C")->button()->enabled());
  EXPECT_EQ(Card("4C")->sprite(), "face_4_club");
  // Both cards below it are face up, so the offset is twice 100.
  EXPECT_EQ(Card("8S")->localPosition(), (eng::Vec2{0.0f, -200.0f}));
  EXPECT_EQ(Data().GetScore(), 11);
  EXPECT_EQ(CountSound("Move"), 1);
  EXPECT_EQ(CountSound("Flip"), 1);
  ASSERT_NE(Manager().GetLastStep(), nullptr);
  // The step must hold enough to describe the move in full: 6 points for the run plus 5 for the
  // reveal, the card that was uncovered, and that it was face down before.
  EXPECT_EQ(Manager().GetLastStep()->GetScore(), 11);
  EXPECT_EQ(Manager().GetLastStep()->GetPreviousObject(), Card("4C"));
  EXPECT_FALSE(Manager().GetLastStep()->GetPreviousIsFlip());
  EXPECT_EQ(Records(), "");
}

// The card follows the pointer only once the summed movement is above 150 square pixels.
struct ThresholdCase {
  float pixels;
  bool follows;
};

class SOLThresholdTest : public SOLInputTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(SOLThresholdTest, CardFollowsOnlyPastTheThreshold) {
  Layout layout;
  layout.columns[0] = {"~4C", "9H"};
  Open(layout);
  eng::SceneObject* card = Card("9H");
  const eng::Vec2 start = card->worldPosition();
  // The threshold is measured in screen pixels, so the press point is converted from world units
  // before the offset is added.
  const eng::Vec2 press = Engine().view().worldToScreen(PressPoint(*card));
  const eng::Vec2 pointer = press + eng::Vec2{GetParam().pixels, 0.0f};
  Engine().input().pointerDown(press);
  driver->step(1.0f / 60.0f);
  Engine().input().pointerMove(pointer);
  driver->step(1.0f / 60.0f);
  const eng::Vec2 during = card->worldPosition();
  if (GetParam().follows) {
    // Past the threshold the card's own position jumps to the pointer; it does not keep the
    // distance between the press point and the card's position.
    EXPECT_EQ(during, Engine().view().screenToWorld(pointer));
  } else {
    EXPECT_NEAR(during.x, start.x, 1e-4f);
    EXPECT_NEAR(during.y, start.y, 1e-4f);
  }
  Engine().input().pointerUp(pointer);
  driver->step(1.0f / 60.0f);
  Settle();
  // There is no other column card to land on, so after the release the card must be back at its
  // start in both outcomes.
  EXPECT_EQ(Column(0), Cards({"4C", "9H"}));
  EXPECT_EQ(card->worldPosition(), start);
  EXPECT_EQ(Records(), "");
}

// Squared, the distances are 121, 144, 156.25 and 1600, so the limit of 150 falls between 12 and
// 12.5 pixels.
INSTANTIATE_TEST_SUITE_P(Thresholds, SOLThresholdTest,
                         ::testing::Values(ThresholdCase{11.0f, false}, ThresholdCase{12.0f, false},
                                           ThresholdCase{12.5f, true}, ThresholdCase{40.0f, true}));

TEST_F(SOLInputTest, PauseDuringADragPutsTheWholeGroupBack) {
  Layout layout;
  layout.columns[0] = {"~4C", "9H", "8S"};
  Open(layout);
  const eng::Vec2 press = Engine().view().worldToScreen(PressPoint(*Card("9H")));
  Engine().input().pointerDown(press);
  driver->step(1.0f / 60.0f);
  Engine().input().pointerMove(press + eng::Vec2{200.0f, 100.0f});
  driver->step(1.0f / 60.0f);
  // Makes sure the drag has really begun and that the card on top is part of the moving group;
  // without this the checks below could pass with nothing ever picked up.
  ASSERT_TRUE(Manager().IsMoving(Card("8S")));
  Engine().setPaused(true);
  Engine().setPaused(false);
  // The release arrives after the pause has ended the drag. It must not drop the group a second
  // time or count a step.
  Engine().input().pointerUp(press + eng::Vec2{200.0f, 100.0f});
  Settle();
  EXPECT_TRUE(Manager().GetCardMoving().empty());
  EXPECT_EQ(Card("8S")->parent(), Manager().GetParentCardStay(SOLColumnStay::One));
  EXPECT_EQ(Card("8S")->localPosition(), (eng::Vec2{0.0f, -150.0f}));
  EXPECT_EQ(Card("9H")->localScale(), (eng::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(Manager().GetCountStep(), 0);
  EXPECT_EQ(Records(), "");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
