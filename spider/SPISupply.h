#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "spider/SPIType.h"

namespace VOK::SPIDER {

// The 104 cards of a suit count in index order: one suit 0..103; two suits 0..51 and
// 312..363; four suits 26 cards from each suit block. A library record stores a two- or
// four-suit deal as positions in this order (0..103), so every card fits in one byte.
class SPISupply {
 public:
  static constexpr int kCardCount = 104;

  // The card index at `position` of the suit count's supply, or -1 outside 0..103.
  static int CardAt(SPIType type, int position);
  // A deal string of supply positions turned into one of card indices (the form the board
  // reads); nullopt when a part is not a number in 0..103. One suit gives the text unchanged.
  static std::optional<std::string> DealFromPositions(SPIType type, std::string_view positions);
};

}  // namespace VOK::SPIDER
