#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace dealgen {

// A card as the solver sees it: rank (0 = ace .. 12 = king) times four plus the suit
// (0 spades, 1 clubs, 2 diamonds, 3 hearts, as in the game).
using SolverCard = std::uint8_t;

constexpr int rankOf(SolverCard c) { return c >> 2; }
constexpr int suitOf(SolverCard c) { return c & 3; }
constexpr bool isRed(SolverCard c) { return (c & 2) != 0; }
// True when `upper` may lie on `lower` in a tableau: one rank lower, other colour.
constexpr bool canStack(SolverCard lower, SolverCard upper) {
  return rankOf(lower) == rankOf(upper) + 1 && isRed(lower) != isRed(upper);
}
// The game's card index is 4 * rank + suit with ranks three = 0 .. king = 10, ace = 11, two = 12.
constexpr SolverCard fromGameIndex(int index) {
  return static_cast<SolverCard>(((index / 4 + 2) % 13) * 4 + index % 4);
}
constexpr int toGameIndex(SolverCard c) { return ((rankOf(c) + 11) % 13) * 4 + suitOf(c); }

inline constexpr int kColumns = 7;
inline constexpr int kStockSize = 24;
constexpr int columnStart(int column) { return column * (column + 1) / 2; }

// The board: per column the number of face-down cards and the face-up run (bottom first);
// cards on the foundation per suit; the stock and talon as one list in turning order, of
// which the first `cursor` cards are turned (the talon, its top at cursor - 1).
struct KlondikeState {
  std::array<std::uint8_t, kColumns> down{};
  std::array<std::uint8_t, kColumns> upLen{};
  std::array<std::array<SolverCard, 13>, kColumns> up{};
  std::array<std::uint8_t, 4> found{};
  std::array<SolverCard, kStockSize> deck{};
  std::uint8_t deckLen = 0;
  std::uint8_t cursor = 0;
  // Bit j set while stock card j (turning order) is still in the deck.
  std::uint32_t deckMask = 0;
};

// What never changes during a search: the face-down cards of each column (column t holds
// columnCards[columnStart(t) ..] bottom first), the stock and talon in the order they are
// turned, and the board the search starts from (a fresh deal or any later position).
struct KlondikeDeal {
  std::array<SolverCard, 28> columnCards{};
  std::array<SolverCard, kStockSize> stockOrder{};
  std::array<std::uint8_t, 52> stockPosition{};  // card -> its place in stockOrder
  std::uint64_t stockCards = 0;                   // bit per card dealt to the stock
  int draw = 1;
  // For column t with d cards face down, at columnStart(t) + d: a bit per card that would lie
  // on a lower card of its suit among those d, and how many of the d lie so themselves.
  std::array<std::uint64_t, 28> blockedAbove{};
  std::array<std::uint8_t, 28> blockedDown{};
  // For byte b of a stock mask (bit j: stockOrder[j] still there), the cards of its set bits
  // in turning order, one per byte from the low end, so the stock is listed a byte at a time.
  std::array<std::array<std::uint64_t, 256>, 3> stockBytes{};
  KlondikeState start;
  // The game's foundation pile (0-3) of each suit at the start, -1 while the suit has none.
  std::array<std::int8_t, 4> startPiles{-1, -1, -1, -1};
};

// Builds the deal from the game's 52 card indices in layout order and the draw count (1 or 3).
KlondikeDeal makeKlondikeDeal(const std::vector<std::uint8_t>& gameIndices, int draw);

// Fills the tables a deal derives from its columnCards and the first `stockCards` of its
// stockOrder.
void fillDealTables(KlondikeDeal& deal, int stockCards);

// The board the search of `deal` starts from.
inline const KlondikeState& initialState(const KlondikeDeal& deal) { return deal.start; }

inline int foundationCount(const KlondikeState& s) { return s.found[0] + s.found[1] + s.found[2] + s.found[3]; }
inline int faceDownCount(const KlondikeState& s) {
  int n = 0;
  for (int c = 0; c < kColumns; ++c) n += s.down[c];
  return n;
}
// No face-down card and no stock or talon card left: sending the rest home always works.
inline bool isTriviallyWon(const KlondikeState& s) { return s.deckLen == 0 && faceDownCount(s) == 0; }

}  // namespace dealgen
