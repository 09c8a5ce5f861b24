/*
 * Swaps in a fresh data layer and puts the former pointers back at the end, which is why nested
 * scopes must end in reverse order.
 */
#include "spider_play/SPIInstanceScope.h"

namespace VOK::SPIDER {

SPIInstanceScope::SPIInstanceScope(CORE::IOManager& io)
    : _previousData(SPIDataManager::_Scoped()), _previousDeck(SPIDeckManager::_Scoped()) {
  _data = std::make_unique<SPIDataManager>(io);
  SPIDataManager::_Scoped() = _data.get();
  // The deck is built on the data object, so data comes first; members are destroyed in reverse
  // order, deck before data.
  _deck = std::make_unique<SPIDeckManager>(*_data);
  SPIDeckManager::_Scoped() = _deck.get();
}

SPIInstanceScope::~SPIInstanceScope() {
  SPIDeckManager::_Scoped() = _previousDeck;
  SPIDataManager::_Scoped() = _previousData;
}

}  // namespace VOK::SPIDER
