#pragma once
#include <memory>

#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"

namespace VOK::CORE {
class IOManager;
}

namespace VOK::SOLITAIRE {

// While it lives, SOLDeckManager::Instance() and SOLDataManager::Instance() serve a Klondike data
// layer of its own: a deck manager and a data manager over the given IOManager, made when the
// scope is (so the store and the library files must be in place first). Tests use it to start
// every case from a fresh layer; scopes nest, and the previous managers come back at the end.
class SOLInstanceScope {
 public:
  explicit SOLInstanceScope(CORE::IOManager& io);
  ~SOLInstanceScope();
  SOLInstanceScope(const SOLInstanceScope&) = delete;
  SOLInstanceScope& operator=(const SOLInstanceScope&) = delete;

  SOLDeckManager& Deck() { return _deck; }
  SOLDataManager& Data() { return *_data; }

 private:
  SOLDeckManager* _previousDeck;
  SOLDataManager* _previousData;
  SOLDeckManager _deck;
  std::unique_ptr<SOLDataManager> _data;
};

}  // namespace VOK::SOLITAIRE
