#pragma once
#include "play/SideMenu.h"

namespace VOK::SOLITAIRE {

// The Klondike screen's side menu: settings, card back, the rules choice for a new game, the
// statistics, playing a deal by its number, restarting the deal, watching its solution, solving
// from here (usable while the position is known winnable) and home.
// Params as the shared menu's, plus the entries "settings", "theme", "rules", "statistics",
// "playDeal", "restart", "solution", "solveHere", "home" (below the menu).
class SOLMenu : public PLAY::SideMenu {
 public:
  using PLAY::SideMenu::SideMenu;

 protected:
  void BindEntries() override;
};

}  // namespace VOK::SOLITAIRE
