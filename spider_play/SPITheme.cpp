#include "spider_play/SPITheme.h"

#include "play/ScreenLookup.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

void SPITheme::onEnable() {
  _SPIGamePlayManagerUI = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPITheme", "Spider play controller");
  if (_SPIGamePlayManagerUI) UpdateCardBack.subscribe(_SPIGamePlayManagerUI, &SPIGamePlayManagerUI::_UpdateCardBack);
}

void SPITheme::onDisable() {
  if (_SPIGamePlayManagerUI) UpdateCardBack.unsubscribe(_SPIGamePlayManagerUI, &SPIGamePlayManagerUI::_UpdateCardBack);
  _SPIGamePlayManagerUI = nullptr;
}

void SPITheme::CardBack(int index) {
  if (index >= 0 && index < static_cast<int>(CardBackCount())) UpdateCardBack.raise(index);
  ThemePopupBase::CardBack(index);
}

int SPITheme::StoredCardBack() const { return SPIDataManager::Instance().GetCardBack(); }

void SPITheme::StoreCardBack(int index) { SPIDataManager::Instance().SetCardBack(index); }

}  // namespace VOK::SPIDER
