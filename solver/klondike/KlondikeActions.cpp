/*
 * Translates a solver's moves into one-byte actions by replaying them from the deal. The state
 * supplies the card each move takes, and Slots remembers which foundation slot each suit holds,
 * since the actions name slots and not suits.
 */
#include "solver/klondike/KlondikeActions.h"

#include <array>

#include "solver/klondike/KlondikeRules.h"

namespace dealgen {

namespace {

constexpr std::uint8_t kPress = 98;

// A column is no target of its own, so targets right of it move down by one: from 2 to 1 gives 21,
// from 2 to 5 gives 24.
std::uint8_t tableauAction(int from, int to) { return static_cast<std::uint8_t>(10 * from + (to < from ? to : to - 1)); }

// Foundation slots by suit; -1 while the suit has no slot.
struct Slots {
  std::array<int, 4> ofSuit{-1, -1, -1, -1};
  // A suit keeps its slot while it has one; otherwise it gets the lowest slot no other suit holds.
  int take(int suit) {
    if (ofSuit[suit] >= 0) return ofSuit[suit];
    for (int slot = 0; slot < 4; ++slot) {
      bool used = false;
      for (int s : ofSuit) used = used || s == slot;
      if (!used) return ofSuit[suit] = slot;
    }
    return 0;
  }
  // The slot is read before it is freed, as the action still has to name it.
  int leave(int suit, bool emptied) {
    int slot = ofSuit[suit];
    if (emptied) ofSuit[suit] = -1;
    return slot;
  }
};

}  // namespace

std::vector<std::uint8_t> toKlondikeActions(const KlondikeDeal& deal, const std::vector<KlondikeMove>& moves) {
  KlondikeRules rules(deal);
  KlondikeState s = initialState(deal);
  Slots slots;
  for (int suit = 0; suit < 4; ++suit) slots.ofSuit[suit] = deal.startPiles[suit];
  std::vector<std::uint8_t> out;
  for (const KlondikeMove& m : moves) {
    for (int p = 0; p < m.presses; ++p) out.push_back(kPress);
    switch (m.kind) {
      case MoveKind::TableauToTableau:
        out.push_back(tableauAction(m.from, m.to));
        break;
      case MoveKind::TableauToFoundation:
        out.push_back(static_cast<std::uint8_t>(10 * m.from + 6 + slots.take(suitOf(s.up[m.from][s.upLen[m.from] - 1]))));
        break;
      case MoveKind::FoundationToTableau:
        // A count of 1 before the move means the last card leaves, which frees the slot for
        // another suit.
        out.push_back(static_cast<std::uint8_t>(70 + 7 * slots.leave(m.from, s.found[m.from] == 1) + m.to));
        break;
      case MoveKind::TalonToTableau:
        out.push_back(static_cast<std::uint8_t>(99 + m.to));
        break;
      case MoveKind::TalonToFoundation:
        out.push_back(static_cast<std::uint8_t>(106 + slots.take(suitOf(s.deck[m.from - 1]))));
        break;
    }
    // Applied last, because the cases above read the cards and counts as they were before the
    // move.
    rules.apply(s, m);
  }
  return out;
}

}  // namespace dealgen
