/*
 * Reset rebuilds all 52 cards before shuffling, while Shuffle alone works on whatever the list
 * still holds.
 */
#include "core/Deck.h"

#include "core/CardMasks.h"
#include "core/Collection.h"
#include "core/Utils.h"

namespace VOK::CORE {

Deck::Deck() { Reset(); }

void Deck::Reset() {
  _cards = Collection(kAllCards).GetCards();
  Shuffle();
}

void Deck::Shuffle() { _cards = Utils::Randomize(_cards); }

}  // namespace VOK::CORE
