#pragma once
#include <memory>

#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"

namespace VOK::CORE {
class IOManager;
}

namespace VOK::SPIDER {

// While it lives, SPIDataManager::Instance() and SPIDeckManager::Instance() serve a Spider data
// layer of its own over the given IOManager (the store and the library files must be in place
// first). Tests start every case from a fresh layer; scopes nest.
class SPIInstanceScope {
 public:
  explicit SPIInstanceScope(CORE::IOManager& io);
  ~SPIInstanceScope();
  SPIInstanceScope(const SPIInstanceScope&) = delete;
  SPIInstanceScope& operator=(const SPIInstanceScope&) = delete;

  SPIDataManager& Data() { return *_data; }
  SPIDeckManager& Deck() { return *_deck; }

 private:
  SPIDataManager* _previousData;
  SPIDeckManager* _previousDeck;
  std::unique_ptr<SPIDataManager> _data;
  std::unique_ptr<SPIDeckManager> _deck;
};

}  // namespace VOK::SPIDER
