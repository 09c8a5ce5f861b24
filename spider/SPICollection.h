#pragma once
#include <bitset>
#include <span>
#include <vector>

#include "spider/SPICard.h"

namespace VOK::SPIDER {

// A set of distinct Spider cards in the order they were added.
class SPICollection {
 public:
  SPICollection() = default;
  // Adds each card whose index is not yet present; unusable cards are skipped.
  explicit SPICollection(std::span<const SPICard> cards);

  void Add(SPICard card);
  const std::vector<SPICard>& ListCards() const { return _listCards; }
  const std::vector<SPICard>& GetCards() const { return _listCards; }

 private:
  std::bitset<SPICard::kIndexCount> _mapIndex;
  std::vector<SPICard> _listCards;
};

}  // namespace VOK::SPIDER
