/*
 * Compares two shortcuts of the search node code with the long way to the same result: children
 * packed from their parent's columns, and the hashes of boards reached by pressing the stock. Both
 * checks walk boards breadth first from a fixed deal through a queue, with a cap on the boards
 * expanded.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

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
    // Copied, because pop_front destroys the queued board while its children are still to be made.
    KlondikeState s = open.front();
    open.pop_front();
    PackedState packed;
    packState(s, packed, withCursor, draw);
    SearchGoal goal;
    goal.steps = 1000;
    forEachChild(rules, s, packed, withCursor, 0, 0, goal,
                 [&](const KlondikeState& child, const KlondikeMove&, int, const PackedState& p, std::uint64_t hash, unsigned) {
                   PackedState whole;
                   // The words are compared as well as the hash, so a wrong word shows even where
                   // the hash happens to be right.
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

// The boards a board reaches by pressing alone, found with the rules' own press, hash as the
// loss proof marks them: each cursor the presses pass, apart from those hashing as the board.
TEST(KlondikeSearchNode, PressedHashesAreTheBoardsThePressesReach) {
  KlondikeRules rules(makeKlondikeDeal(DealShuffler(20240101).deal(5, 52), 3));
  std::deque<KlondikeState> open{initialState(rules.deal())};
  int offCycle = 0;
  for (int expanded = 0; expanded < 400 && !open.empty(); ++expanded) {
    const KlondikeState s = open.front();
    open.pop_front();
    std::set<std::uint64_t> reached;
    KlondikeState pressed = s;
    std::set<int> cursors;
    // Stops at the first cursor seen twice, not on return to the start: a cursor off the turning
    // cycle is never reached again, and waiting for it would not end.
    for (int k = s.cursor; cursors.insert(k).second; k = rules.pressed(s, k)) {
      pressed.cursor = static_cast<std::uint8_t>(k);
      reached.insert(stateHash(pressed, false, 3));
    }
    reached.erase(stateHash(s, false, 3));
    std::set<std::uint64_t> marked;
    // The insert must succeed each time, so a hash reported twice fails even though the set would
    // hide it.
    packing::forEachPressedHash(s, 3, [&](std::uint64_t hash) { EXPECT_TRUE(marked.insert(hash).second); });
    EXPECT_EQ(marked, reached);
    offCycle += !marked.empty();
    MoveList moves;
    const int n = rules.generate(s, moves);
    for (int i = 0; i < n; ++i) {
      KlondikeState child = s;
      rules.apply(child, moves[i]);
      open.push_back(child);
    }
  }
  // Boards with nothing to mark match trivially; this makes sure that enough of them had some.
  EXPECT_GT(offCycle, 50);
}

}  // namespace
}  // namespace dealgen
