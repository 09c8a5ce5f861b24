#pragma once
#include "shell/DueRatingPopup.h"

namespace VOK::SOLITAIRE {

// The Klondike screen's rating popup. Asked to show at every screen start, it opens only after
// the 30th, 35th and 40th win and never once the player has rated (or was asked three times).
class SOLRating : public DueRatingPopup {
 public:
  using DueRatingPopup::DueRatingPopup;

  void ButtonClick(int index) override;
  // Whether the win count and the rating state call for the popup now.
  static bool IsDue();

 protected:
  void awake() override;
  bool Due() const override { return IsDue(); }
  void OnShown() override;
};

}  // namespace VOK::SOLITAIRE
