#pragma once
#include <vector>

#include "core/Card.h"

namespace VOK::CORE {

// A shuffled full deck of 52 cards.
class Deck {
 public:
  Deck();

  void Reset();
  void Shuffle();
  // The current list itself, not a copy.
  std::vector<Card>& AvaliableCards() { return _cards; }

 private:
  std::vector<Card> _cards;
};

}  // namespace VOK::CORE
