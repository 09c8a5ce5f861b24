#pragma once
#include "shell/SettingPopupBase.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The Klondike screen's settings popup (sound and background); it repaints the screen's
// background when the device turns. Opening it gives the bottom panel its full 10 s again.
class SOLSetting : public SettingPopupBase {
 public:
  using SettingPopupBase::SettingPopupBase;

  using SettingPopupBase::Show;
  void Show(bool value) override;

 protected:
  void awake() override;

 private:
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
};

}  // namespace VOK::SOLITAIRE
