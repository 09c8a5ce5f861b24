/*
 * Scores a board by the work it still needs, as a weighted sum where lower is better; the blocked
 * cards are counted only when their weight is nonzero.
 */
#include "tools/dealgen/KlondikeHeuristic.h"

namespace dealgen {

int blockedCount(const KlondikeState& s, const KlondikeDeal& deal) {
  int blocked = 0;
  for (int c = 0; c < kColumns; ++c) {
    int lowest[4] = {13, 13, 13, 13};
    auto visit = [&](SolverCard card) {
      int& low = lowest[suitOf(card)];
      // Cards come bottom to top, so ranks 5, 9, 7 of one suit count two blocked: 9 and 7 both lie
      // over the 5.
      if (low < rankOf(card)) ++blocked;
      else low = rankOf(card);
    };
    for (int i = 0; i < s.down[c]; ++i) visit(deal.columnCards[columnStart(c) + i]);
    for (int i = 0; i < s.upLen[c]; ++i) visit(s.up[c][i]);
  }
  return blocked;
}

int workLeft(const SearchWeights& w, const KlondikeState& s, const KlondikeDeal& deal) {
  int blocked = w.blockedWeight ? w.blockedWeight * blockedCount(s, deal) : 0;
  return blocked + w.homeWeight * (52 - foundationCount(s)) + w.downWeight * faceDownCount(s) +
         w.stockWeight * (s.deckLen - s.cursor) + w.deckWeight * s.deckLen +
         w.buriedWeight * (s.cursor > 1 ? s.cursor - 1 : 0);
}

}  // namespace dealgen
