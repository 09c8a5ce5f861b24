/*
 * Tests lists of cards for falling values, with or without regard to suit, and picks from one list
 * the cards that continue another.
 */
#include "spider_play/SPIGameLogic.h"

#include "spider/SPICollection.h"
#include "spider/SPILogic.h"

namespace VOK::SPIDER {

bool SPIGameLogic::IsStraight(const std::vector<SPICard>& cards) {
  for (std::size_t i = 1; i < cards.size(); ++i)
    if (Value(cards[i - 1]) != Value(cards[i]) + 1) return false;
  return true;
}

bool SPIGameLogic::IsDecrease(const std::vector<SPICard>& cards) {
  for (std::size_t i = 1; i < cards.size(); ++i)
    if (Value(cards[i - 1]) == Value(cards[i])) return false;
  return true;
}

bool SPIGameLogic::IsStraightSameSuit(const std::vector<SPICard>& cards) {
  return SPILogic::Instance().CheckSequenceSameSuit(SPICollection(cards)) && IsDecrease(cards);
}

// With rhs 9, 8 and lhs 7, 5, 6 the 5 is tried and taken back, so the result is 7, 6. If rhs is
// itself no straight, every trial fails and the result is empty.
std::vector<SPICard> SPIGameLogic::GetLhsMergeRhs(const std::vector<SPICard>& lhs, const std::vector<SPICard>& rhs) {
  std::vector<SPICard> merged = rhs;
  std::vector<SPICard> result;
  for (const SPICard& card : lhs) {
    merged.push_back(card);
    result.push_back(card);
    if (!IsStraight(merged)) {
      merged.pop_back();
      result.pop_back();
    }
  }
  return result;
}

}  // namespace VOK::SPIDER
