/*
 * Lets the play controller show and restart this panel through its hooks; if no controller is
 * found, the panel stays unhooked.
 */
#include "spider_play/SPIPaneBot.h"

#include "play/ScreenLookup.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

void SPIPaneBot::Hook() {
  auto* ui = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPIPaneBot", "Spider play controller");
  if (!ui) return;
  ui->Hooks.PaneBotShow = [this](bool value, bool anim) { Show(value, anim); };
  ui->Hooks.PaneBotRestart = [this] { Restart(); };
}

}  // namespace VOK::SPIDER
