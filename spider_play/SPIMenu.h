#pragma once
#include "play/SideMenu.h"

namespace VOK::SPIDER {

// The Spider screen's side menu: settings, card back, the new-game dialog, the statistics, "Play
// deal…", "Restart this deal", "Solve from here" (usable while a winning line is known) and home.
class SPIMenu : public PLAY::SideMenu {
 public:
  using PLAY::SideMenu::SideMenu;

 protected:
  void BindEntries() override;
};

}  // namespace VOK::SPIDER
