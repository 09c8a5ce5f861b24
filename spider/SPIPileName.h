#pragma once
#include <cstdint>

namespace VOK::SPIDER {

// The nineteen piles of a Spider board; also the pile numbers of the action table.
enum class SPIPileName : std::int32_t {
  Tableau1 = 0,
  Tableau2,
  Tableau3,
  Tableau4,
  Tableau5,
  Tableau6,
  Tableau7,
  Tableau8,
  Tableau9,
  Tableau10,
  Foundation1 = 10,
  Foundation2,
  Foundation3,
  Foundation4,
  Foundation5,
  Foundation6,
  Foundation7,
  Foundation8,
  Stock = 18,
};

inline constexpr int kSPITableauCount = 10;
inline constexpr int kSPIFoundationCount = 8;
inline constexpr int kSPIPileCount = 19;

inline constexpr bool IsTableau(SPIPileName pile) {
  return pile >= SPIPileName::Tableau1 && pile <= SPIPileName::Tableau10;
}
inline constexpr bool IsFoundation(SPIPileName pile) {
  return pile >= SPIPileName::Foundation1 && pile <= SPIPileName::Foundation8;
}

}  // namespace VOK::SPIDER
