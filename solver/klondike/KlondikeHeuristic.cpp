#include "solver/klondike/KlondikeHeuristic.h"

#include <bit>

namespace dealgen {

// The face-down part comes from the deal's tables. A face-up run descends, so none of its cards
// lies on a lower card of the run: a run card is blocked only by the cards face down.
int blockedInColumn(const KlondikeState& s, const KlondikeDeal& deal, int c) {
  const int at = columnStart(c) + s.down[c];
  const std::uint64_t above = deal.blockedAbove[at];
  int blocked = deal.blockedDown[at];
  for (int i = 0; i < s.upLen[c]; ++i) blocked += static_cast<int>(above >> s.up[c][i] & 1);
  return blocked;
}

int blockedCount(const KlondikeState& s, const KlondikeDeal& deal) {
  int blocked = 0;
  for (int c = 0; c < kColumns; ++c) blocked += blockedInColumn(s, deal, c);
  return blocked;
}

int BlockedCounter::child(const KlondikeState& child, unsigned changed) {
  int blocked = blocked_;
  for (; changed; changed &= changed - 1) {
    const int c = std::countr_zero(changed);
    if (!(known_ >> c & 1)) {
      column_[c] = static_cast<std::uint8_t>(blockedInColumn(parent_, deal_, c));
      known_ |= 1u << c;
    }
    blocked += blockedInColumn(child, deal_, c) - column_[c];
  }
  return blocked;
}

int workLeft(const SearchWeights& w, const KlondikeState& s, const KlondikeDeal& deal) {
  return workLeft(w, s, w.blockedWeight ? blockedCount(s, deal) : 0);
}

int workLeft(const SearchWeights& w, const KlondikeState& s, int blocked) {
  return w.blockedWeight * blocked + w.homeWeight * (52 - foundationCount(s)) + w.downWeight * faceDownCount(s) +
         w.stockWeight * (s.deckLen - s.cursor) + w.deckWeight * s.deckLen +
         w.buriedWeight * (s.cursor > 1 ? s.cursor - 1 : 0);
}

}  // namespace dealgen
