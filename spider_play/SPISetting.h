#pragma once
#include "shell/SettingPopupBase.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// The Spider screen's settings popup (sound and background); opening it gives the bottom panel
// its full 10 s again.
class SPISetting : public SettingPopupBase {
 public:
  using SettingPopupBase::SettingPopupBase;
  using SettingPopupBase::Show;
  void Show(bool value) override;

 protected:
  void awake() override;

 private:
  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
};

}  // namespace VOK::SPIDER
