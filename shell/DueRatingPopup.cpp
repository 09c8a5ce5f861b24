/*
 * Holds a request to show that comes before start and replays it there; Due is asked at the moment
 * of opening, not when the request is stored.
 */
#include "shell/DueRatingPopup.h"

namespace VOK {

void DueRatingPopup::start() {
  RatingPopupBase::start();
  // Must be set before Show(true), which would otherwise just store the request again for the last
  // line to clear.
  _started = true;
  if (_showOnStart) Show(true);
  _showOnStart = false;
}

void DueRatingPopup::Show(bool value) {
  if (!value) {
    RatingPopupBase::Show(false);
    return;
  }
  if (!_started) {
    _showOnStart = true;
    return;
  }
  if (!Due()) return;
  OnShown();
  RatingPopupBase::Show(true);
}

}  // namespace VOK
