#pragma once
#include "engine/core/Event.h"
#include "shell/ThemePopupBase.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// The Spider screen's card-back popup. The choice is Spider's own (the menu and Klondike keep
// theirs) and is announced to the board, which re-skins the stock and the face-down cards.
class SPITheme : public ThemePopupBase {
 public:
  using ThemePopupBase::ThemePopupBase;

  void CardBack(int index) override;
  eng::Event<int> UpdateCardBack;

 protected:
  void onEnable() override;
  void onDisable() override;
  int StoredCardBack() const override;
  void StoreCardBack(int index) override;

 private:
  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
};

}  // namespace VOK::SPIDER
