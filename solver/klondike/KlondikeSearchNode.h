#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <new>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/klondike/KlondikeHeuristic.h"
#include "solver/klondike/KlondikePacked.h"
#include "solver/klondike/KlondikeRules.h"

namespace dealgen {

inline constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

// A board kept by a search: packed, its hash, the board it came from and the move from there.
struct SearchNode {
  PackedState state;
  std::uint64_t hash;
  std::uint32_t parent;
  std::uint32_t move;
  std::uint16_t steps;
  std::uint8_t blocked;  // blockedCount of the board, kept while the weights count it
  std::int32_t score;    // the beam's rank; unused by the greedy search
};

// What a line needs of an expanded board: the board it came from and the move from there.
struct SearchLink {
  std::uint32_t parent;
  std::uint32_t move;
};

// The best solution met: the last move from node `parent` leaves a board that only has to
// send its cards home; `steps` counts those home moves too.
struct SearchGoal {
  std::uint32_t parent = 0;
  KlondikeMove move;
  int steps = 0;
  bool found = false;
  // A board was left out for reaching the step bound before any solution was met: the search
  // then no longer covers every line, and running out of boards proves nothing.
  bool cut = false;
};

// The columns a move changes before the forced home moves.
inline unsigned changedColumns(const KlondikeMove& m) {
  switch (m.kind) {
    case MoveKind::TableauToTableau:
      return 1u << m.from | 1u << m.to;
    case MoveKind::TableauToFoundation:
      return 1u << m.from;
    case MoveKind::FoundationToTableau:
    case MoveKind::TalonToTableau:
      return 1u << m.to;
    case MoveKind::TalonToFoundation:
      break;
  }
  return 0;
}

// Whether `child` has forced home moves to make, when its parent had made all of its own and
// `m` changed the columns in `changed`: unless a card went home, only those columns' tops
// and the talon top are new.
inline bool mayAutoPlay(const KlondikeState& child, const KlondikeMove& m, unsigned changed) {
  if (m.kind == MoveKind::TableauToFoundation || m.kind == MoveKind::TalonToFoundation) return true;
  if (child.cursor > 0 && KlondikeRules::homesAtOnce(child, child.deck[child.cursor - 1])) return true;
  for (; changed; changed &= changed - 1) {
    int c = std::countr_zero(changed);
    if (child.upLen[c] > 0 && KlondikeRules::homesAtOnce(child, child.up[c][child.upLen[c] - 1])) return true;
  }
  return false;
}

// Calls add(child, move, steps, packed, hash, changed) for each child of board `s` (node
// `index`, packed as `packed`, reached in `steps`, its forced home moves made) that may still
// beat the goal, `changed` being the columns in which the child differs from `s`; a child with nothing face down and no stock becomes the goal. All children are
// made and `prefetch(hash)` is called for each before the first add, so the table lookups
// of one board overlap instead of waiting on memory one by one.
template <class Add, class Prefetch>
void forEachChild(const KlondikeRules& rules, const KlondikeState& s, const PackedState& packed, bool withCursor,
                  int steps, std::uint32_t index, SearchGoal& goal, Add&& add, Prefetch&& prefetch) {
  struct Child {
    KlondikeState state;
    PackedState packed;
    std::uint64_t hash;
    int steps;
    int bound;  // steps plus the lower bound of those left
    int move;
    unsigned changed;
  };
  MoveList moves;
  const int n = rules.generate(s, moves);
  const int draw = rules.deal().draw;
  PackedColumns columns;
  packedColumns(packed, columns);
  // With cards home from their hosts, settle also sends home such a card in a column the move
  // changed, or one a move just brought down on `s` that the move left where it is.
  const bool fromHosts = rules.homeFromHosts();
  const unsigned hosts = fromHosts ? KlondikeRules::homeableOnHosts(s) : 0;
  // In the draw-three loss proof, settle also sends home the last stock card (a move can make
  // it next on its foundation, make the card below it safe, or bring the cursor to the cycle).
  const bool lastDeckCard = rules.lastDeckCardHome() && draw != 1;
  // Raw room for the children: value-initialising kMaxMoves boards would cost more than the search.
  alignas(Child) std::byte room[sizeof(Child) * kMaxMoves];
  Child* children = std::launder(reinterpret_cast<Child*>(room));
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    Child& c = children[kept];
    c.state = s;
    rules.apply(c.state, moves[i]);
    unsigned changed = changedColumns(moves[i]);
    c.steps = steps + moves[i].steps();
    if (mayAutoPlay(c.state, moves[i], changed) ||
        (fromHosts && KlondikeRules::homeableOnHosts(c.state, changed | hosts)) ||
        (lastDeckCard && KlondikeRules::lastDeckCardHomes(c.state, draw)))
      c.steps += rules.settle(c.state, moves[i], [&changed](const KlondikeMove& m) {
        if (m.kind == MoveKind::TableauToFoundation) changed |= 1u << m.from;
      });
    c.bound = c.steps + stepsLowerBound(c.state, draw);
    if (c.bound >= goal.steps) {
      goal.cut = true;
      continue;
    }
    if (isTriviallyWon(c.state)) {
      goal = {index, moves[i], c.bound, true};
      continue;
    }
    c.hash = packChild(c.state, columns, changed, c.packed, withCursor, draw);
    c.move = i;
    c.changed = changed;
    prefetch(c.hash);
    ++kept;
  }
  for (int k = 0; k < kept; ++k) {
    const Child& c = children[k];
    if (c.bound >= goal.steps) continue;  // a sibling became the goal
    add(c.state, moves[c.move], c.steps, c.packed, c.hash, c.changed);
  }
}

// The searched moves from the root to the goal, in order; `Node` is SearchNode or SearchLink.
template <class Node>
std::vector<KlondikeMove> lineTo(const std::vector<Node>& nodes, const SearchGoal& goal) {
  std::vector<KlondikeMove> line{goal.move};
  for (std::uint32_t i = goal.parent; nodes[i].parent != kNoParent; i = nodes[i].parent)
    line.push_back(KlondikeMove::unpack(nodes[i].move));
  std::reverse(line.begin(), line.end());
  return line;
}

}  // namespace dealgen
