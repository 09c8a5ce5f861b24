#pragma once
#include <cstdint>
#include <vector>

#include "core/Card.h"

namespace VOK::SOLITAIRE {

// An ordered set of distinct cards: the cards in the order added, and the OR of their masks.
class SOLCollection {
 public:
  SOLCollection() = default;
  explicit SOLCollection(const std::vector<CORE::Card>& cards);

  // Adds a copy of the card unless its mask bit is already present.
  void Add(const CORE::Card& card);

  const std::vector<CORE::Card>& GetCards() const { return _listCards; }
  std::uint64_t Mask() const { return _mask; }
  int Size() const { return static_cast<int>(_listCards.size()); }

 private:
  std::uint64_t _mask = 0;
  std::vector<CORE::Card> _listCards;
};

}  // namespace VOK::SOLITAIRE
