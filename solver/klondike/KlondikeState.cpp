#include "solver/klondike/KlondikeState.h"

namespace dealgen {

namespace {

// Fills the deal's blockedAbove and blockedDown, column by column from the bottom card up.
void findBlockedCards(KlondikeDeal& deal) {
  for (int t = 0; t < kColumns; ++t) {
    int lowest[4] = {13, 13, 13, 13};  // per suit, the lowest rank met so far
    int blocked = 0;
    for (int d = 0; d <= t; ++d) {
      std::uint64_t above = 0;
      for (int suit = 0; suit < 4; ++suit)
        for (int r = lowest[suit] + 1; r < 13; ++r) above |= 1ull << (4 * r + suit);
      deal.blockedAbove[columnStart(t) + d] = above;
      deal.blockedDown[columnStart(t) + d] = static_cast<std::uint8_t>(blocked);
      if (d == t) break;
      SolverCard card = deal.columnCards[columnStart(t) + d];
      if (above >> card & 1) ++blocked;
      else lowest[suitOf(card)] = rankOf(card);
    }
  }
}

void fillStockBytes(KlondikeDeal& deal) {
  for (int b = 0; b < 3; ++b)
    for (int bits = 0; bits < 256; ++bits) {
      int n = 0;
      for (int i = 0; i < 8; ++i)
        if (bits >> i & 1) deal.stockBytes[b][bits] |= std::uint64_t{deal.stockOrder[8 * b + i]} << (8 * n++);
    }
}

// The board of a fresh deal: one card face up on each column, the whole stock unturned.
KlondikeState freshBoard(const KlondikeDeal& deal) {
  KlondikeState s;
  for (int c = 0; c < kColumns; ++c) {
    s.down[c] = static_cast<std::uint8_t>(c);
    s.upLen[c] = 1;
    s.up[c][0] = deal.columnCards[columnStart(c) + c];
  }
  s.deck = deal.stockOrder;
  s.deckLen = kStockSize;
  s.deckMask = (1u << kStockSize) - 1;
  return s;
}

}  // namespace

void fillDealTables(KlondikeDeal& deal, int stockCards) {
  deal.stockCards = 0;
  for (int j = 0; j < stockCards; ++j) {
    deal.stockPosition[deal.stockOrder[j]] = static_cast<std::uint8_t>(j);
    deal.stockCards |= 1ull << deal.stockOrder[j];
  }
  findBlockedCards(deal);
  fillStockBytes(deal);
}

KlondikeDeal makeKlondikeDeal(const std::vector<std::uint8_t>& gameIndices, int draw) {
  KlondikeDeal deal;
  deal.draw = draw;
  for (int i = 0; i < 28; ++i) deal.columnCards[i] = fromGameIndex(gameIndices[i]);
  // The stock's top card is the last of the deal and is turned first.
  for (int j = 0; j < kStockSize; ++j) deal.stockOrder[j] = fromGameIndex(gameIndices[51 - j]);
  fillDealTables(deal, kStockSize);
  deal.start = freshBoard(deal);
  return deal;
}

}  // namespace dealgen
