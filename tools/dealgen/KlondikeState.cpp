/*
 * Builds a deal's fixed card layout from the game's card indices, and the opening board from that
 * layout.
 */
#include "tools/dealgen/KlondikeState.h"

namespace dealgen {

KlondikeDeal makeKlondikeDeal(const std::vector<std::uint8_t>& gameIndices, int draw) {
  KlondikeDeal deal;
  deal.draw = draw;
  for (int i = 0; i < 28; ++i) deal.columnCards[i] = fromGameIndex(gameIndices[i]);
  // The stock's top card is the last of the deal and is turned first.
  for (int j = 0; j < kStockSize; ++j) {
    // Position 0 takes index 51 and position 23 takes index 28, the first card after the 28 in the
    // columns.
    deal.stockOrder[j] = fromGameIndex(gameIndices[51 - j]);
    deal.stockPosition[deal.stockOrder[j]] = static_cast<std::uint8_t>(j);
    deal.stockCards |= 1ull << deal.stockOrder[j];
  }
  return deal;
}

KlondikeState initialState(const KlondikeDeal& deal) {
  KlondikeState s;
  for (int c = 0; c < kColumns; ++c) {
    s.down[c] = static_cast<std::uint8_t>(c);
    s.upLen[c] = 1;
    // Column c has c face-down cards, so the card at offset c is the face-up one.
    s.up[c][0] = deal.columnCards[columnStart(c) + c];
  }
  s.deck = deal.stockOrder;
  s.deckLen = kStockSize;
  s.deckMask = (1u << kStockSize) - 1;
  return s;
}

}  // namespace dealgen
