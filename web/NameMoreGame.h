#pragma once

namespace VOK::CORE {

// The maker's other games that the more-games popup offers, in the order of their addresses
// (GameConfig::KEY_LINK::KEY_LINK_MORE_GAME) and of the icons in the popup's icon group.
enum class NameMoreGame : int {
  FreeCell = 0,
  Pyramid = 1,
  TriPeaks = 2,
  Golf = 3,
  Mahjong = 4,
  Hearts = 5,
};

inline constexpr int kNameMoreGameCount = 6;

}  // namespace VOK::CORE
