#pragma once
#include "shell/RatingPopupBase.h"

namespace VOK {

// A game screen's rating popup: asked to show at every screen start, it opens only when Due()
// holds. The play controller asks before this popup has hidden its panel at its own start, so a
// request made earlier waits for that.
class DueRatingPopup : public RatingPopupBase {
 public:
  using RatingPopupBase::RatingPopupBase;
  using RatingPopupBase::Show;
  void Show(bool value) override;

 protected:
  void start() override;
  virtual bool Due() const = 0;
  // Called as the popup opens (a count of requests, say).
  virtual void OnShown() {}

 private:
  bool _started = false;
  bool _showOnStart = false;
};

}  // namespace VOK
