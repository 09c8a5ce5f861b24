/*
 * Opens hand-built solitaire boards and checks which move the hint points at, what it lights and
 * when it comes unasked. Several boards start from Stuck and shift a few cards so that one kind of
 * move, or still none, is left. The tests press the hint button or let the idle countdown run,
 * then read the hinted object and the lit cards back from the manager. With no move left, the
 * solution board opens instead.
 */
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using Layout = SOLFeatureTest::Layout;

// A board without a single move: the foundations hold Ace to 8 of every suit, each column shows
// one black card on face-down cards (nothing goes onto a card of its own colour), no column is
// empty and the stock is empty.
Layout Stuck() {
  Layout layout;
  SOLFeatureTest::FillFoundations(layout, "8");
  // The foundations wait for the four nines, and all of them lie face down, so nothing can go
  // home. These 20 cards and the 32 on the foundations make a full deck, so a variant that places
  // a card elsewhere must also take it from here.
  layout.columns = {{"~9S", "~9C", "10S"}, {"~9D", "~9H", "10C"}, {"~10D", "~10H", "JS"}, {"~JD", "~JH", "JC"},
                    {"~QD", "~QH", "QS"},  {"~KC", "QC"},          {"~KD", "~KH", "KS"}};
  return layout;
}

class SOLHintTest : public SOLFeatureTest {
 protected:
  std::string Hinted() const {
    eng::SceneObject* obj = Manager().GetObjectHinting();
    if (!obj) return "none";
    // Two objects stand for the stock. Both read as one word, so a case need not say which of them
    // is hinted.
    if (obj == DeckUI().GetDeckButton() || obj == DeckUI().GetBoardCardDeck()) return "stock";
    return Manager().CardOf(obj) ? Manager().CardOf(obj)->Name() : obj->name();
  }
  static std::string NameOf(const std::string& card) { return CORE::Card(CardIndex(card)).Name(); }
};

Layout FoundationMoves() {
  Layout layout;
  // Two cards can go home: the ace of spades to an empty foundation and the two of hearts onto its
  // ace. The hint is expected on the later column.
  layout.columns[1] = {"~5C", "AS"};
  layout.columns[5] = {"~7C", "2H"};
  layout.foundations[0] = {"AH"};
  return layout;
}

Layout RunMove() {
  Layout layout;
  layout.columns[0] = {"~9S", "10H", "9C"};
  layout.columns[2] = {"JS"};
  return layout;
}

Layout StockMove() {
  Layout layout = Stuck();
  layout.columns[0] = {"~9C", "10S"};
  layout.deck = {"9S"};
  return layout;
}

Layout BottomKing() {
  Layout layout = Stuck();
  // The other cards of columns 5 and 6 are buried here, leaving one column empty and the king of
  // spades alone in the other. Moving that king would uncover nothing and only swap the empty
  // column.
  layout.columns[0] = {"~9S", "~9C", "~KD", "~KH", "~KC", "~QC", "10S"};
  layout.columns[5] = {};
  layout.columns[6] = {"KS"};
  return layout;
}

// One foundation move: the 9 of spades on top of column 6.
Layout IdleBoard() {
  Layout layout = Stuck();
  layout.columns[0] = {"~9C", "10S"};
  layout.columns[5] = {"~KC", "~QC", "9S"};
  return layout;
}

// Draw three with four stock cards: the passes show the third card and then the leftover fourth;
// only that leftover card (the 9 of spades, onto its foundation) can be played.
Layout LeftoverStockCard() {
  Layout layout = Stuck();
  layout.rules = SOLRules::ThreeCard;
  layout.columns[0] = {"~9C", "10S"};
  layout.columns[5] = {"QC"};
  layout.columns[6] = {"KS"};
  // Listed in draw order: the first draw shows the king of hearts, which has no empty column to go
  // to, and the second shows the nine of spades.
  layout.deck = {"KC", "KD", "KH", "9S"};
  return layout;
}

struct HintCase {
  const char* name;
  Layout (*board)();
  const char* hinted;  // a card, "stock", or "none"
  std::vector<std::string> lit;
};

class SOLHintCaseTest : public SOLHintTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SOLHintCaseTest, HintPointsAtTheMove) {
  const HintCase& c = GetParam();
  Open(c.board());
  PressHint();
  Settle(0.5);
  const std::string hinted = c.hinted;
  const std::string expected = hinted == "stock" || hinted == "none" ? hinted : NameOf(hinted);
  EXPECT_EQ(Hinted(), expected) << c.name;
  std::vector<std::string> lit;
  for (eng::SceneObject* card : Manager().GetListObjectHint()) {
    lit.push_back(Manager().CardOf(card)->Name());
    EXPECT_TRUE(card->child(0)->activeSelf()) << c.name << ": the frame of a lit card is off";
    EXPECT_NEAR(card->localScale().x, 1.15f, 1e-3f) << c.name;
  }
  std::vector<std::string> expectedLit;
  for (const std::string& card : c.lit) expectedLit.push_back(NameOf(card));
  EXPECT_EQ(lit, expectedLit) << c.name;
  if (eng::SceneObject* obj = Manager().GetObjectHinting()) EXPECT_TRUE(obj->child(0)->activeSelf()) << c.name;
  EXPECT_EQ(OutOfMove().IsSolutionShown(), expected == "none") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SOLHintCaseTest,
    ::testing::Values(HintCase{"the last column with a foundation move wins", FoundationMoves, "2H", {"2H"}},
                      HintCase{"a whole face-up run onto another column", RunMove, "10H", {"10H", "9C"}},
                      HintCase{"the stock when only a stock card fits", StockMove, "stock", {}},
                      HintCase{"the stock when only the leftover card of draw three fits", LeftoverStockCard,
                               "stock", {}},
                      HintCase{"nothing left opens the solution board", Stuck, "none", {}},
                      HintCase{"a King alone at the bottom is no move to an empty column", BottomKing, "none", {}}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(SOLHintTest, IdleHintComesAfterThirtySecondsAndAgainThirtySecondsLater) {
  Open(IdleBoard());
  const int hints = CountSound("Hint");
  Manager().ResetHint();  // the countdown starts again from here
  // 29.5 seconds is just short of the limit and the next second passes it. Another 30 seconds ends
  // at 60.5, past the second hint due at about 60.
  Settle(29.5);
  EXPECT_EQ(Hinted(), "none");
  Settle(1.0);
  EXPECT_EQ(Hinted(), NameOf("9S"));
  EXPECT_EQ(CountSound("Hint"), hints + 1);
  EXPECT_TRUE(Card("9S")->child(0)->activeSelf());
  Settle(30.0);
  EXPECT_EQ(CountSound("Hint"), hints + 2);
}

TEST_F(SOLHintTest, InputDropsTheHintAndRestartsTheCountdown) {
  Layout layout = IdleBoard();
  layout.columns[1] = {"~9D", "10C"};
  // Once drawn, the nine of hearts could go home too, yet the hint is still expected on the nine
  // of spades in its column.
  layout.deck = {"9H"};
  Open(layout);
  PressHint();
  Settle(0.5);
  ASSERT_EQ(Hinted(), NameOf("9S"));
  Settle(20.0);
  // This press comes 20.5 seconds after the hint. An old countdown still running would end within
  // the next 29.5 seconds, so no hint there shows the restart.
  PressStock();
  EXPECT_EQ(Hinted(), "none");
  EXPECT_FALSE(Card("9S")->child(0)->activeSelf());
  EXPECT_NEAR(Card("9S")->localScale().x, 1.0f, 1e-3f);
  Settle(29.5);
  EXPECT_EQ(Hinted(), "none") << "the press restarted the countdown";
  Settle(1.0);
  EXPECT_EQ(Hinted(), NameOf("9S"));
}

TEST_F(SOLHintTest, WithTheSolutionBoardOpenTheIdleHintDoesNothing) {
  Open(Stuck());
  PressHint();
  Settle(0.5);
  ASSERT_TRUE(OutOfMove().IsSolutionShown());
  EXPECT_TRUE(Data().HavePopupOpening);
  // Counts sounds of every kind, so anything heard in the 31 seconds, one more than the countdown,
  // fails the test.
  const std::size_t sounds = driver->audio().played().size();
  Settle(31.0);
  EXPECT_EQ(driver->audio().played().size(), sounds);
  EXPECT_TRUE(OutOfMove().IsSolutionShown());
  EXPECT_FALSE(OutOfMove().IsBoardShown()) << "no more move opens the solution board, not the message board";
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
