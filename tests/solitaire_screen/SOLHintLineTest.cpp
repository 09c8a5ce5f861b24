#include <ostream>
#include <string>
#include <vector>

#include "tests/solitaire_screen/SOLVerdictFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLHintLineTest : public SOLVerdictTest {
 public:
  // Draw one, stock empty, and exactly two moves open: the ten of hearts home (the heuristic's
  // choice, the only foundation move) or the nine of clubs onto it, which frees the six of clubs.
  // Home, the ten turns up the card under it: the jack of diamonds leaves no move at all (lost),
  // while the ten of diamonds takes the nine of clubs in its turn (still winnable). No column holds
  // more face-down cards than the deal gave it and no foundation is complete, or the board would
  // not resume.
  static Layout TwoMoveLayout(const std::string& underTheTen) {
    Layout layout;
    const std::string other = underTheTen == "JD" ? "10D" : "JD";
    layout.columns = {{"7C"},
                      {"~6C", "9C"},
                      {"~" + underTheTen, "10H"},
                      {"~JH", "8C"},
                      {"~KS", "~JC", "~10C", "KC"},
                      {"~QS", "~QH", "~QC", "KH"},
                      {"~QD", "~" + other, "KD"}};
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J"};
    const int heights[] = {11, 5, 9, 9};  // spades, clubs, diamonds, hearts
    for (std::size_t p = 0; p < 4; ++p)
      for (int r = 0; r < heights[p]; ++r) layout.foundations[p].push_back(std::string(ranks[r]) + "SCDH"[p]);
    return layout;
  }
  std::vector<eng::SceneObject*> Lit() const { return Manager().GetListObjectHint(); }
  std::string NameOf(const eng::SceneObject* obj) const {
    const auto card = obj ? Manager().CardOf(obj) : std::nullopt;
    return card ? card->Name() : obj ? obj->name() : "none";
  }
};

struct TwoMoveCase {
  const char* name;
  const char* underTheTen;
  const char* hinted;  // the card HINT lights
  bool fromLine;
};

void PrintTo(const TwoMoveCase& c, std::ostream* out) { *out << c.name; }

class SOLHintTwoMoveTest : public SOLHintLineTest, public ::testing::WithParamInterface<TwoMoveCase> {};

// With the heuristic's only move lost, HINT lights the one move that still wins; with that move
// winnable, the heuristic's card stands whatever move the worker's line starts with.
TEST_P(SOLHintTwoMoveTest, HintLightsTheLinesMoveOnlyWhenTheHeuristicsMoveLoses) {
  const TwoMoveCase& c = GetParam();
  Open(TwoMoveLayout(c.underTheTen));
  ASSERT_EQ(AwaitVerdict(), "winnable");
  ASSERT_NE(Judge().WinningLine(), nullptr);
  PressHint();
  Settle(0.5);
  EXPECT_EQ(HintOf().LastFromLine(), c.fromLine);
  EXPECT_EQ(HintOf().LineHints(), c.fromLine ? 1 : 0);
  ASSERT_EQ(NameOf(Manager().GetObjectHinting()), NameOf(Card(c.hinted)));
  EXPECT_TRUE(Card(c.hinted)->child(0)->activeSelf()) << "the hinted card is not lit";
  EXPECT_EQ(Lit(), std::vector<eng::SceneObject*>{Card(c.hinted)});
}

INSTANTIATE_TEST_SUITE_P(Cases, SOLHintTwoMoveTest,
                         ::testing::Values(TwoMoveCase{"HeuristicLoses", "JD", "9C", true},
                                           TwoMoveCase{"HeuristicWins", "10D", "10H", false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
