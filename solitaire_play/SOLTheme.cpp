#include "solitaire_play/SOLTheme.h"

#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLScreenLookup.h"

namespace VOK::SOLITAIRE {

void SOLTheme::onEnable() {
  _SOLGamePlayManager = FindPlayManager(engine(), "SOLTheme");
  if (_SOLGamePlayManager) UpdateCardBack.subscribe(_SOLGamePlayManager, &SOLGamePlayManager::_UpdateCardBack);
}

void SOLTheme::onDisable() {
  if (_SOLGamePlayManager) UpdateCardBack.unsubscribe(_SOLGamePlayManager, &SOLGamePlayManager::_UpdateCardBack);
  _SOLGamePlayManager = nullptr;
}

void SOLTheme::CardBack(int index) {
  if (index >= 0 && index < static_cast<int>(CardBackCount())) UpdateCardBack.raise(index);
  ThemePopupBase::CardBack(index);
}

int SOLTheme::StoredCardBack() const { return SOLDataManager::Instance().GetCardBack(); }

void SOLTheme::StoreCardBack(int index) { SOLDataManager::Instance().SetCardBack(index); }

}  // namespace VOK::SOLITAIRE
