#pragma once
#include "shell/DueRatingPopup.h"

namespace VOK::SPIDER {

// The Spider screen's rating popup: asked at every screen start, it opens only after the 30th,
// 35th and 40th Spider win and never once the player has rated.
class SPIRating : public DueRatingPopup {
 public:
  using DueRatingPopup::DueRatingPopup;
  void ButtonClick(int index) override;
  static bool IsDue();

 protected:
  void awake() override;
  bool Due() const override { return IsDue(); }
};

}  // namespace VOK::SPIDER
