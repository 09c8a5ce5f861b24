/*
 * Collects distinct cards by testing each card's mask against the OR of those already held; a
 * repeat is dropped silently.
 */
#include "solitaire/SOLCollection.h"

namespace VOK::SOLITAIRE {

SOLCollection::SOLCollection(const std::vector<CORE::Card>& cards) {
  _listCards.reserve(cards.size());
  for (const CORE::Card& card : cards) Add(card);
}

void SOLCollection::Add(const CORE::Card& card) {
  if ((_mask & card.Mask()) != 0) return;
  _mask |= card.Mask();
  _listCards.emplace_back(card.Mask());
}

}  // namespace VOK::SOLITAIRE
