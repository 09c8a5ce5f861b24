/*
 * Builds a duplicate-free card list, with a bitset telling whether an index is already in it.
 */
#include "spider/SPICollection.h"

namespace VOK::SPIDER {

SPICollection::SPICollection(std::span<const SPICard> cards) {
  _listCards.reserve(cards.size());
  for (const SPICard& card : cards) Add(card);
}

void SPICollection::Add(SPICard card) {
  // The range test runs first because bitset::test throws on an index outside the set.
  if (!SPICard::ValidIndex(card.Index()) || _mapIndex.test(card.Index())) return;
  _mapIndex.set(card.Index());
  _listCards.emplace_back(card.Index());
}

}  // namespace VOK::SPIDER
