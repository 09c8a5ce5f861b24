#pragma once
#include "shell/SettingPopupBase.h"

namespace VOK {

// The menu's settings popup, opened by the menu's settings button.
class Setting : public SettingPopupBase {
 public:
  using SettingPopupBase::SettingPopupBase;
};

}  // namespace VOK
