#pragma once
#include <array>
#include <cstdint>

#include "solver/klondike/KlondikeState.h"

namespace dealgen {

// Weights of the work left on a board; the searches rank boards by their weighted sum.
struct SearchWeights {
  int stepWeight = 1;
  int homeWeight = 3;     // per card not yet home
  int downWeight = 3;     // per face-down card
  int stockWeight = 2;    // per stock card not yet turned in this pass
  int blockedWeight = 0;  // per tableau card lying on a lower card of its suit
  int deckWeight = 0;     // per card in the stock or on the talon
  int buriedWeight = 0;   // per talon card under the top, which mostly waits for the next pass
};

// Tableau cards that must leave their column before going home: a lower card of the same
// suit lies somewhere beneath them.
int blockedCount(const KlondikeState& s, const KlondikeDeal& deal);
// The part of blockedCount in column `c`.
int blockedInColumn(const KlondikeState& s, const KlondikeDeal& deal, int c);

// blockedCount of a board's children from the board's own: only the columns a child changed
// are counted again, and the board's counts of those columns are found once each.
class BlockedCounter {
 public:
  BlockedCounter(const KlondikeState& parent, int parentBlocked, const KlondikeDeal& deal)
      : parent_(parent), deal_(deal), blocked_(parentBlocked) {}
  // blockedCount(child) when `child` differs from the parent only in the columns in `changed`.
  int child(const KlondikeState& child, unsigned changed);

 private:
  const KlondikeState& parent_;
  const KlondikeDeal& deal_;
  int blocked_;
  std::array<std::uint8_t, kColumns> column_{};  // the parent's count per column, once known
  unsigned known_ = 0;                            // bit per column in column_
};

// The weighted work left on `s`, without the steps taken.
int workLeft(const SearchWeights& w, const KlondikeState& s, const KlondikeDeal& deal);
// The same with the board's blockedCount given (any value when blockedWeight is 0).
int workLeft(const SearchWeights& w, const KlondikeState& s, int blocked);

// Every card not home takes a step, and every stock card not yet turned in this pass a press.
// The game's draws are spelt out so that the division becomes a multiplication.
inline int stepsLowerBound(const KlondikeState& s, int draw) {
  int unturned = s.deckLen - s.cursor;
  int presses = draw == 1 ? unturned : draw == 3 ? (unturned + 2) / 3 : (unturned + draw - 1) / draw;
  return 52 - foundationCount(s) + presses;
}

}  // namespace dealgen
