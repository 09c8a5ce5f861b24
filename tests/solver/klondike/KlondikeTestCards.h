#pragma once
#include <vector>

#include "solver/klondike/KlondikeState.h"

namespace dealgen::testing {

inline constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
// A card by its rank, ace = 1 .. king = 13, and suit.
constexpr SolverCard cardOf(int rank, int suit) { return static_cast<SolverCard>(4 * (rank - 1) + suit); }

// The face-down and face-up cards (bottom first) of one column of a board made for a test.
struct Column {
  int index;
  std::vector<SolverCard> down, up;
};

}  // namespace dealgen::testing
