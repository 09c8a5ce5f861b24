#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "solver/klondike/KlondikeState.h"

namespace dealgen {

// For each card, the cards that may lie on it in a tableau: one rank lower, of the other colour.
inline constexpr auto kFitsOn = [] {
  std::array<std::uint64_t, 52> t{};
  for (int c = 4; c < 52; ++c)
    t[c] = (isRed(static_cast<SolverCard>(c)) ? 0x3ull : 0xcull) << (4 * (rankOf(static_cast<SolverCard>(c)) - 1));
  return t;
}();

// Where a card may go in the tableau, worked out once per board: a bit per card some column
// takes, and the column of each top card, so finding a card's columns needs no scan.
class ColumnTargets {
 public:
  explicit ColumnTargets(const KlondikeState& s);

  // The cards some column takes: one rank below a top card and of the other colour, and the
  // kings while a column is empty.
  std::uint64_t fitting() const { return fitting_; }
  bool takes(SolverCard c) const { return fitting_ >> c & 1; }
  // Keeps only the cards in `cards` as ones a column takes.
  void restrict(std::uint64_t cards) { fitting_ &= cards; }
  // Calls emit(column) for each column card `c` may go to, left to right; of the empty
  // columns, which are all alike, only the first.
  template <class Emit>
  void forEach(SolverCard c, Emit&& emit) const;

 private:
  int columnOfTop(SolverCard top) const { return tops_ >> top & 1 ? columnOf_[top] : kColumns; }

  std::uint64_t fitting_ = 0;
  std::uint64_t tops_ = 0;                 // bit per top card
  std::array<std::uint8_t, 52> columnOf_;  // set for the cards in tops_ only
  int firstEmpty_ = kColumns;
};

inline ColumnTargets::ColumnTargets(const KlondikeState& s) {
  for (int b = 0; b < kColumns; ++b) {
    if (s.upLen[b] == 0) {
      if (firstEmpty_ == kColumns) firstEmpty_ = b;
      fitting_ |= 0xfull << 48;  // the kings
      continue;
    }
    SolverCard top = s.up[b][s.upLen[b] - 1];
    tops_ |= 1ull << top;
    columnOf_[top] = static_cast<std::uint8_t>(b);
    fitting_ |= kFitsOn[top];
  }
}

template <class Emit>
void ColumnTargets::forEach(SolverCard c, Emit&& emit) const {
  if (rankOf(c) == 12) {
    if (firstEmpty_ < kColumns) emit(firstEmpty_);
    return;
  }
  const auto black = static_cast<SolverCard>((rankOf(c) + 1) * 4 + (isRed(c) ? 0 : 2));
  int first = columnOfTop(black), second = columnOfTop(static_cast<SolverCard>(black + 1));
  if (first > second) std::swap(first, second);
  if (first < kColumns) emit(first);
  if (second < kColumns) emit(second);
}

}  // namespace dealgen
