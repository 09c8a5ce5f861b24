#pragma once
#include "shell/RatingPopupBase.h"

namespace VOK {

// The menu's rating popup, opened by the menu's rating button.
class Rating : public RatingPopupBase {
 public:
  using RatingPopupBase::RatingPopupBase;
};

}  // namespace VOK
