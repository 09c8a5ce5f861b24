#include <gtest/gtest.h>

#include "spider/SPIDeck.h"
#include "spider/SPIUtils.h"
#include "tests/spider/SPIDealBuilder.h"

namespace VOK::SPIDER {
namespace {

using P = SPIPileName;
using TEST::Load;
using TEST::SPIDealBuilder;

P Col(int number) { return static_cast<P>(number - 1); }
P F(int number) { return static_cast<P>(static_cast<int>(P::Foundation1) + number - 1); }

// A one-suit deal built so that it is won by a known plan: Tableau1..8 collect K..8 from the
// five deals; the lower halves 7..A come from the face-down cards of the tableau finished before,
// topped up with twos and aces (and threes) from Tableau8..10. Tableau8's run moves to the
// emptied Tableau1 so that its own cards can be used.
struct KnownWin {
  std::string deal;
  std::vector<int> actions;
  std::vector<int> oneCardSteps;

  void Add(P from, P to, bool oneCard = false) {
    if (oneCard) oneCardSteps.push_back(static_cast<int>(actions.size()));
    actions.push_back(SPIUtils::GetActionIndex(from, to));
  }
  void AddTimes(int times, P from, P to) {
    for (int i = 0; i < times; ++i) Add(from, to);
  }
};

KnownWin BuildKnownWin() {
  SPIDealBuilder b;
  const std::vector<std::string> fiveLow = {"3S", "4S", "5S", "6S", "7S"};
  const std::vector<std::string> fourLow = {"4S", "5S", "6S", "7S"};
  for (int t = 0; t < 7; ++t) {
    std::vector<std::string> layout = t < 4 ? fiveLow : fourLow;
    layout.push_back("KS");
    b.Tableau(t, layout);
  }
  b.Tableau(7, {"AS", "2S", "3S", "AS", "KS"});
  b.Tableau(8, {"AS", "2S", "AS", "2S", "7S"});
  b.Tableau(9, {"2S", "3S", "AS", "2S", "3S"});
  const char* high[] = {"QS", "JS", "10S", "9S", "8S"};
  const char* low[] = {"6S", "5S", "4S", "3S", "2S"};
  const char* tenth[] = {"AS", "2S", "AS", "2S", "AS"};
  for (int r = 0; r < 5; ++r) {
    for (int t = 0; t < 8; ++t) b.Row(r, t, high[r]);
    b.Row(r, 8, low[r]).Row(r, 9, tenth[r]);
  }

  KnownWin win{b.Deal(), {}, {}};
  win.AddTimes(5, P::Stock, P::Stock);
  win.Add(Col(10), Col(9));
  win.Add(Col(9), Col(1), true);  // marked one-card, but the target is not empty
  win.Add(Col(1), F(8), true);  // marked one-card, but a finished run moves whole
  // Each finished tableau's face-down cards (7 down to 3 or 4) feed the next K..8 run.
  const struct {
    int source, target, own;
    std::vector<int> extras;  // tableaus giving the rest of the run, top card first
  } chains[] = {
      {1, 2, 5, {9, 9}},       {2, 3, 5, {9, 9}},      {3, 4, 5, {10, 10}},
      {4, 5, 5, {10, 10}},     {5, 6, 4, {10, 10, 10}}, {6, 7, 4, {10, 10, 8}},
      {7, 1, 4, {8, 8, 8}},
  };
  int foundation = 7;
  for (const auto& c : chains) {
    if (c.target == 7) win.Add(Col(8), Col(1));  // Tableau8's K..8 into the empty Tableau1
    win.AddTimes(c.own, Col(c.source), Col(c.target));
    for (const int extra : c.extras) win.Add(Col(extra), Col(c.target));
    win.Add(Col(c.target), F(foundation--));
  }
  return win;
}

std::string Join(const std::vector<int>& values) {
  std::string text;
  for (const int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
  return text;
}

TEST(SPIDeckReplayTest, AKnownSolutionReplaysToAWonBoard) {
  const KnownWin win = BuildKnownWin();
  SPIDeck deck = Load(win.deal, Join(win.actions), Join(win.oneCardSteps));
  ASSERT_EQ(deck.KnownActionsStepCount(), static_cast<int>(win.actions.size()));
  for (int step = 0; step < deck.KnownActionsStepCount(); ++step) {
    const SPIAction expected = SPIUtils::GetAction(win.actions[step]);
    P from = Col(1), to = Col(1);
    ASSERT_TRUE(deck.DoAction(step, from, to)) << "step " << step;
    EXPECT_EQ(std::make_pair(from, to), expected) << "step " << step;
  }
  EXPECT_TRUE(deck.IsWon());
  for (int t = 1; t <= 10; ++t) EXPECT_TRUE(deck.Pile(Col(t)).empty());

  P from = Col(1), to = Col(1);
  EXPECT_FALSE(deck.DoAction(deck.KnownActionsStepCount(), from, to));
  EXPECT_EQ(std::make_pair(from, to), std::make_pair(P::Stock, P::Stock));
  EXPECT_FALSE(deck.DoAction(-1, from, to));
}

TEST(SPIDeckReplayTest, ARefusedStepChangesNothingAndReportsStockStock) {
  const KnownWin win = BuildKnownWin();
  // The sixth step (Tableau10 onto Tableau9) is tried before any deal: the ace is not there yet.
  std::vector<int> actions = win.actions;
  std::swap(actions[0], actions[5]);
  SPIDeck deck = Load(win.deal, Join(actions));
  const SPIDeck before = deck;
  P from = Col(1), to = Col(1);
  EXPECT_FALSE(deck.DoAction(0, from, to));
  EXPECT_EQ(std::make_pair(from, to), std::make_pair(P::Stock, P::Stock));
  for (int p = 0; p < kSPIPileCount; ++p) {
    EXPECT_EQ(deck.Pile(static_cast<P>(p)), before.Pile(static_cast<P>(p)));
  }
  EXPECT_TRUE(deck.DoAction(1, from, to));  // later steps are still tried
  EXPECT_EQ(std::make_pair(from, to), std::make_pair(P::Stock, P::Stock));
}

TEST(SPIDeckReplayTest, AOneCardStepIntoAnEmptyTableauMovesOnlyTheTopCard) {
  // Five steps empty Tableau10 onto Tableau1's 7S; step 5 moves back into the empty Tableau10.
  SPIDealBuilder builder;
  builder.Rows(0).Tableau(0, {"7S"}).Tableau(9, {"2S", "3S", "4S", "5S", "6S"});
  const std::string deal = builder.Deal();
  std::vector<int> actions(5, SPIUtils::GetActionIndex(Col(10), Col(1)));
  actions.push_back(SPIUtils::GetActionIndex(Col(1), Col(10)));
  const struct {
    const char* steps;
    const char* moved;
  } cases[] = {{"5", "2S"}, {"4", "7S 6S 5S 4S 3S 2S"}, {"", "7S 6S 5S 4S 3S 2S"}};
  for (const auto& c : cases) {
    SPIDeck deck = Load(deal, Join(actions), c.steps);
    P from, to;
    for (int step = 0; step < 6; ++step) ASSERT_TRUE(deck.DoAction(step, from, to)) << step;
    EXPECT_EQ(TEST::Names(deck.CardsInTableau10()), c.moved) << c.steps;
  }
}

}  // namespace
}  // namespace VOK::SPIDER
