/*
 * Links the settings popup and the play controller both ways: the controller repaints the
 * background through a hook, and opening the popup restarts the bottom panel's countdown.
 */
#include "solitaire_play/SOLSetting.h"

#include "solitaire_play/SOLScreenLookup.h"

namespace VOK::SOLITAIRE {

void SOLSetting::awake() {
  SettingPopupBase::awake();
  _SOLGamePlayManager = FindPlayManager(engine(), "SOLSetting");
  if (_SOLGamePlayManager)
    _SOLGamePlayManager->Hooks.UpdateBackGround = [this](Resolution resolution, int index) {
      UpdateBackGround(resolution, index);
    };
}

void SOLSetting::Show(bool value) {
  // Closing skips the restart, as does a missing controller or an empty hook.
  if (value && _SOLGamePlayManager && _SOLGamePlayManager->Hooks.PaneBotRestart)
    _SOLGamePlayManager->Hooks.PaneBotRestart();
  SettingPopupBase::Show(value);
}

}  // namespace VOK::SOLITAIRE
