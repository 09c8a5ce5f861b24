/*
 * Connects the settings popup with the play controller: the controller reaches the background
 * update through a hook, and the popup restarts the bottom panel through another.
 */
#include "spider_play/SPISetting.h"

#include "play/ScreenLookup.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

void SPISetting::awake() {
  SettingPopupBase::awake();
  _SPIGamePlayManagerUI = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPISetting", "Spider play controller");
  if (_SPIGamePlayManagerUI)
    _SPIGamePlayManagerUI->Hooks.UpdateBackGround = [this](Resolution resolution, int index) {
      UpdateBackGround(resolution, index);
    };
}

void SPISetting::Show(bool value) {
  // Only opening restarts the panel; closing goes straight to the base class.
  if (value && _SPIGamePlayManagerUI && _SPIGamePlayManagerUI->Hooks.PaneBotRestart) _SPIGamePlayManagerUI->Hooks.PaneBotRestart();
  SettingPopupBase::Show(value);
}

}  // namespace VOK::SPIDER
