#pragma once
#include "play/SideMenu.h"

namespace VOK::SOLITAIRE {

// The Klondike screen's side menu: settings, card back, the rules choice for a new game and
// home. Params as the shared menu's, plus the entries "settings", "theme", "rules", "home".
class SOLMenu : public PLAY::SideMenu {
 public:
  using PLAY::SideMenu::SideMenu;

 protected:
  void BindEntries() override;
};

}  // namespace VOK::SOLITAIRE
