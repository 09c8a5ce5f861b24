#pragma once
#include "shell/RatingPopupBase.h"

namespace VOK::SPIDER {

// The Spider screen's rating popup: asked at every screen start, it opens only after the 30th,
// 35th and 40th Spider win and never once the player has rated.
class SPIRating : public RatingPopupBase {
 public:
  using RatingPopupBase::RatingPopupBase;
  using RatingPopupBase::Show;
  void Show(bool value) override;
  void ButtonClick(int index) override;
  static bool IsDue();

 protected:
  void awake() override;
  void start() override;

 private:
  bool _started = false;
  bool _showOnStart = false;
};

}  // namespace VOK::SPIDER
