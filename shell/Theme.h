#pragma once
#include "shell/ThemePopupBase.h"

namespace VOK {

// The menu's card-back popup, opened by the menu's theme button.
class Theme : public ThemePopupBase {
 public:
  using ThemePopupBase::ThemePopupBase;
};

}  // namespace VOK
