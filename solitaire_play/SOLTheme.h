#pragma once
#include "engine/core/Event.h"
#include "shell/ThemePopupBase.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The Klondike screen's card-back popup. The choice is Klondike's own (the menu and Spider keep
// theirs) and is announced to the board, which re-skins the stock and the face-down cards.
class SOLTheme : public ThemePopupBase {
 public:
  using ThemePopupBase::ThemePopupBase;

  void CardBack(int index) override;

  // The chosen card-back index; the play controller listens while this popup is enabled.
  eng::Event<int> UpdateCardBack;

 protected:
  void onEnable() override;
  void onDisable() override;
  int StoredCardBack() const override;
  void StoreCardBack(int index) override;

 private:
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
};

}  // namespace VOK::SOLITAIRE
