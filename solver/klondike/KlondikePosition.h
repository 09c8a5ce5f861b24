#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/klondike/KlondikeState.h"

namespace dealgen {

// Any Klondike board the game can reach, in the solver's cards: per column the face-down and
// face-up cards (bottom first), the cards home per suit and the game pile each suit is on,
// the talon (bottom first, top last) and the stock (in the order it will be turned).
struct KlondikePosition {
  std::array<std::vector<SolverCard>, kColumns> faceDown;
  std::array<std::vector<SolverCard>, kColumns> faceUp;
  std::array<std::uint8_t, 4> home{};
  std::array<std::int8_t, 4> homePile{-1, -1, -1, -1};
  std::vector<SolverCard> talon;
  std::vector<SolverCard> stock;
  int draw = 1;
};

// Why `p` is no board of the game (cards missing or twice, a face-up run out of order,
// more face-down cards in a column than the deal put there, ...), or nothing when it is one.
std::optional<std::string> checkPosition(const KlondikePosition& p);

// The solver's deal starting from `p`, which checkPosition must have accepted.
KlondikeDeal makeKlondikeDeal(const KlondikePosition& p);

// The position of the board `s` of `deal` (piles as the search tracks them: not kept).
KlondikePosition positionOf(const KlondikeDeal& deal, const KlondikeState& s);

}  // namespace dealgen
