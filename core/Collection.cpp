/*
 * Expands a mask into cards; the 64-bit element type selects Card's mask constructor, not the
 * index one.
 */
#include "core/Collection.h"

#include "core/Utils.h"

namespace VOK::CORE {

std::vector<Card> Collection::GetCards() const {
  std::vector<Card> cards;
  for (const std::uint64_t bit : Utils::GetSets(_mask)) cards.emplace_back(bit);
  return cards;
}

}  // namespace VOK::CORE
