#pragma once
#include <cstdint>
#include <utility>

namespace VOK::SOLITAIRE {

// The thirteen piles of a Klondike board; the values are also the pile numbers of the action table.
enum class SOLPileName : std::int32_t {
  Tableau1 = 0,
  Tableau2 = 1,
  Tableau3 = 2,
  Tableau4 = 3,
  Tableau5 = 4,
  Tableau6 = 5,
  Tableau7 = 6,
  Foundation1 = 7,
  Foundation2 = 8,
  Foundation3 = 9,
  Foundation4 = 10,
  Stock = 11,
  Talon = 12,
};

inline constexpr int kPileCount = 13;
inline constexpr int kTableauCount = 7;
inline constexpr int kFoundationCount = 4;

// One move, from a pile to a pile.
using SOLPilePair = std::pair<SOLPileName, SOLPileName>;

constexpr bool IsTableau(SOLPileName p) { return p >= SOLPileName::Tableau1 && p <= SOLPileName::Tableau7; }
constexpr bool IsFoundation(SOLPileName p) {
  return p >= SOLPileName::Foundation1 && p <= SOLPileName::Foundation4;
}
constexpr bool IsPile(SOLPileName p) { return p >= SOLPileName::Tableau1 && p <= SOLPileName::Talon; }

}  // namespace VOK::SOLITAIRE
