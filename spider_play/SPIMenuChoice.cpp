/*
 * Ties the menu's game choice to Spider's stored state: once subscribed, choosing Spider cancels a
 * pending replay, while other games leave it untouched.
 */
#include "spider_play/SPIMenuChoice.h"

#include "shell/MainMenu.h"
#include "spider_play/SPIDataManager.h"

namespace VOK::SPIDER {

void SPIMenuChoice::OnGameChosen(Game game) {
  if (game == Game::SPIDER) SPIDataManager::Instance().CancelPendingReplay();
}

void SPIMenuChoice::Subscribe() {
  static const bool subscribed = [] {
    MainMenu::GameChosen().add(&SPIMenuChoice::OnGameChosen);
    return true;
  }();
  (void)subscribed;
}

}  // namespace VOK::SPIDER
