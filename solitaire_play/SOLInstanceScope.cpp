/*
 * Swaps in a private deck manager before building the data manager over it, and puts the earlier
 * pair back in reverse order when the scope ends.
 */
#include "solitaire_play/SOLInstanceScope.h"

namespace VOK::SOLITAIRE {

SOLInstanceScope::SOLInstanceScope(CORE::IOManager& io)
    : _previousDeck(SOLDeckManager::_Scoped()), _previousData(SOLDataManager::_Scoped()) {
  SOLDeckManager::_Scoped() = &_deck;
  _data = std::make_unique<SOLDataManager>(io, _deck);
  SOLDataManager::_Scoped() = _data.get();
}

SOLInstanceScope::~SOLInstanceScope() {
  SOLDataManager::_Scoped() = _previousData;
  SOLDeckManager::_Scoped() = _previousDeck;
}

}  // namespace VOK::SOLITAIRE
