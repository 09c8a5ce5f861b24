#pragma once
#include <vector>

#include "spider/SPICard.h"

namespace VOK::SPIDER {

// The screen's sequence tests on cards: values Ace 1 to King 13.
class SPIGameLogic {
 public:
  static int Value(SPICard card) { return card.RankOrder() + 1; }
  // Each card one value below the card before it, whatever the suits; zero or one card passes.
  static bool IsStraight(const std::vector<SPICard>& cards);
  // No two neighbours of the same value.
  static bool IsDecrease(const std::vector<SPICard>& cards);
  // One suit, consecutive descending ranks.
  static bool IsStraightSameSuit(const std::vector<SPICard>& cards);
  // The cards of lhs, in order, that extend rhs into a straight.
  static std::vector<SPICard> GetLhsMergeRhs(const std::vector<SPICard>& lhs, const std::vector<SPICard>& rhs);
};

}  // namespace VOK::SPIDER
