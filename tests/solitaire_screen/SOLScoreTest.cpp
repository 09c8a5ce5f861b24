/*
 * Checks the points of the Klondike screen at three levels: the score function alone on a bare
 * card object, the running clock on an open screen, and the whole sum at a win. The first and last
 * are tables of cases run through one test body each. The win cases build on the move points,
 * since the last card earns its 20 points before the bonuses are added.
 */
#include "engine/scene/SceneObject.h"
#include "solitaire_play/SOLScore.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using A = SOLArea;

// The flags are handed to SOLScore::GetScore in this order, after the two areas.
struct PointsCase {
  A begin, end;
  bool parentIsFlip, inPlaying, last, king;
  int points;
};

class SOLPointsTest : public SOLScreenTest, public ::testing::WithParamInterface<PointsCase> {};

// A card object has two child elements, so every move counts its base points twice.
TEST_P(SOLPointsTest, MovePoints) {
  const PointsCase& c = GetParam();
  // A headless engine of its own is enough here: no data layer or screen is opened, only one
  // object with the two children that the count depends on.
  eng::HeadlessDriver headless;
  eng::SceneObject& card = headless.engine().createObject("card");
  card.createChild("Highlight");
  card.createChild("Glow");
  EXPECT_EQ(SOLScore::GetScore(&card, c.begin, c.end, c.parentIsFlip, c.inPlaying, c.last, c.king), c.points);
}

// Rows that differ in one flag show its effect. Setting last takes a move between columns from 11
// to 6 and a move to a foundation from 25 to 20, 5 points each time. Setting parentIsFlip takes
// the same two from 11 to 0 and from 25 to 20. With last set, king takes the remaining 6 to 0.
INSTANTIATE_TEST_SUITE_P(
    Points, SOLPointsTest,
    ::testing::Values(PointsCase{A::Playing, A::Playing, false, true, false, false, 11},
                      PointsCase{A::Playing, A::Playing, true, true, false, false, 0},
                      PointsCase{A::Playing, A::Playing, false, true, true, false, 6},
                      PointsCase{A::Playing, A::Playing, false, true, true, true, 0},
                      PointsCase{A::Playing, A::Complete, false, true, false, false, 25},
                      PointsCase{A::Playing, A::Complete, true, true, false, false, 20},
                      PointsCase{A::Playing, A::Complete, false, true, true, false, 20},
                      PointsCase{A::Deck, A::Playing, false, false, false, false, 10},
                      PointsCase{A::Deck, A::Complete, false, false, false, false, 25},
                      PointsCase{A::Complete, A::Playing, false, false, false, false, -30},
                      PointsCase{A::Complete, A::Complete, false, false, false, false, 0}));

class SOLClockTest : public SOLScreenTest {};

TEST_F(SOLClockTest, EveryTenthSecondCostsTwoPointsAndTheTimeShows) {
  Layout layout;
  layout.columns[0] = {"~KS", "5H"};
  layout.score = 50;
  MakeSaved(layout);
  Launch();
  // Time and score are read after the launch, so whatever passed while the board opened does not
  // disturb the differences below.
  const std::uint64_t start = Data().GetTimeCount(0);
  const int score = Data().GetScore();
  Settle(10.0);
  EXPECT_EQ(Data().GetTimeCount(0), start + 10);
  EXPECT_EQ(Data().GetScore(), score - 2);
  Settle(10.0);
  EXPECT_EQ(Data().GetScore(), score - 4);
  const eng::SceneObject* time = Manager().object().find("Header/Time/Value");
  ASSERT_NE(time, nullptr);
  // GetTimeCount() without an argument gives the text for the header, while GetTimeCount(0) gives
  // the seconds as a number.
  EXPECT_EQ(time->text()->value(), Data().GetTimeCount());
  EXPECT_EQ(Manager().object().find("Header/Score/Value")->text()->value(), std::to_string(score - 4));
}

// The last card goes home: time bonus, 500, minus the deck-pass penalty of the rule.
struct WinCase {
  SOLRules rules;
  int seconds;
  int passes;
  // What the win adds on top of the 20 points for moving the last King.
  int gain;
};

class SOLWinTest : public SOLScreenTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(SOLWinTest, WinAddsTheBonusesAndStoresTheBestScore) {
  const WinCase& c = GetParam();
  Layout layout;
  layout.rules = c.rules;
  // No foundation may be complete in a saved game, so each holds Ace to Queen and the Kings wait
  // in the columns; the first three go home before the clock and passes are set.
  const char* suits = "SCDH";
  for (int s = 0; s < 4; ++s) {
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"})
      layout.foundations[static_cast<std::size_t>(s)].push_back(std::string(rank) + suits[s]);
    layout.columns[static_cast<std::size_t>(s)] = {std::string("K") + suits[s]};
  }
  layout.score = 2000;
  MakeSaved(layout);
  Launch(c.rules);
  // Columns one to three hold the Kings of spades, clubs and diamonds. Each tap sends one home,
  // which leaves the King of hearts in column four for the winning move.
  for (int s = 0; s < 3; ++s) {
    Tap(*Top(static_cast<SOLColumnStay>(s)));
    Settle(0.5);
  }
  ASSERT_FALSE(Manager().IsWin());
  // The clock is stopped first so that only the loop below moves the time. The loop can only count
  // up, so the seconds of a case must not be fewer than those already played.
  Manager().StopTimeCount();
  while (Data().GetTimeCount(0) < static_cast<std::uint64_t>(c.seconds)) Data().IncreaseTimeCount();
  for (int p = 0; p < c.passes; ++p) Data().IncreaseDeckPass();
  // Read once time and passes are set, so the difference at the end is the last move and the win
  // bonuses alone.
  const int before = Data().GetScore();
  int effects = 0;
  int shown = 0;
  // The hook stands in for the celebration: it records the score it is given and how often it is
  // called.
  Manager().Hooks.StartWinEffect = [&](SOLEffect, int score) {
    ++effects;
    shown = score;
  };
  Tap(*Top(SOLColumnStay::Four));
  ASSERT_TRUE(Manager().IsWin());
  // The 20 is the table's value for a card that leaves a column as its last one for a foundation.
  // With a gain of 900, the final score is before + 920.
  const int final = before + 20 + c.gain;
  EXPECT_EQ(shown, final);
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(Data().GetHighScore(c.rules), final);
  EXPECT_EQ(Data().GetWinCount(), 1);
  EXPECT_EQ(CountSound("Win"), 1);
  EXPECT_FALSE(Data().GetGameSaved());
  for (const auto& [index, obj] : Manager().DictCardToObject) EXPECT_FALSE(obj->button()->enabled());
  const std::uint64_t stopped = Data().GetTimeCount(0);
  Settle(3.0);
  EXPECT_EQ(Data().GetTimeCount(0), stopped) << "the clock stops at the win";
}

// Each gain is time bonus plus 500 minus penalty. With draw one, 95 s and 100 s both give a time
// bonus of 500, and 101 s gives 400; one pass costs 100. With draw three, 250 s gives 300 and 301
// s gives 0; three passes cost 15 together.
INSTANTIATE_TEST_SUITE_P(Wins, SOLWinTest,
                         ::testing::Values(WinCase{SOLRules::OneCard, 95, 1, 500 + 500 - 100},
                                           WinCase{SOLRules::OneCard, 100, 0, 1000},
                                           WinCase{SOLRules::OneCard, 101, 0, 900},
                                           WinCase{SOLRules::ThreeCard, 250, 3, 300 + 500 - 15},
                                           WinCase{SOLRules::ThreeCard, 301, 0, 500}));

}  // namespace
}  // namespace VOK::SOLITAIRE::test
