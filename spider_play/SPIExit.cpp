/*
 * Makes the play controller's ShowExit hook open this dialog; if no controller is found, nothing
 * is hooked.
 */
#include "spider_play/SPIExit.h"

#include "play/ScreenLookup.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

void SPIExit::Hook() {
  if (auto* ui = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPIExit", "Spider play controller"))
    ui->Hooks.ShowExit = [this] { Show(true); };
}

}  // namespace VOK::SPIDER
