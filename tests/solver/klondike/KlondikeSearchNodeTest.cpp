#include <gtest/gtest.h>

#include <deque>

#include "tools/dealgen/DealShuffler.h"
#include "solver/klondike/KlondikeSearchNode.h"

namespace dealgen {
namespace {

// Children are packed from their parent's columns: hash and words must match packing them whole.
void expectChildrenPackedWhole(int draw, bool withCursor) {
  KlondikeRules rules(makeKlondikeDeal(DealShuffler(20240101).deal(3, 52), draw));
  KlondikeState root = initialState(rules.deal());
  rules.autoPlay(root);
  std::deque<KlondikeState> open{root};
  int checked = 0;
  for (int expanded = 0; expanded < 300 && !open.empty(); ++expanded) {
    KlondikeState s = open.front();
    open.pop_front();
    PackedState packed;
    packState(s, packed, withCursor, draw);
    SearchGoal goal;
    goal.steps = 1000;
    forEachChild(rules, s, packed, withCursor, 0, 0, goal,
                 [&](const KlondikeState& child, const KlondikeMove&, int, const PackedState& p, std::uint64_t hash, unsigned) {
                   PackedState whole;
                   EXPECT_EQ(hash, packState(child, whole, withCursor, draw));
                   EXPECT_EQ(p.w, whole.w);
                   open.push_back(child);
                   ++checked;
                 },
                 [](std::uint64_t) {});
  }
  EXPECT_GT(checked, 300);
}

TEST(KlondikeSearchNode, ChildrenPackAsTheyWouldWholeUnderDrawOne) { expectChildrenPackedWhole(1, true); }
TEST(KlondikeSearchNode, ChildrenPackAsTheyWouldWholeUnderDrawThreeWithoutCursor) {
  expectChildrenPackedWhole(3, false);
}

}  // namespace
}  // namespace dealgen
