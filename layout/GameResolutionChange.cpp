/*
 * Compares the screen size with the last one seen on each update and raises the change events when
 * it differs.
 */
#include "layout/GameResolutionChange.h"

namespace VOK {

void GameResolutionChange::awake() {
  const eng::View& view = engine().view();
  _currentResolution = {static_cast<float>(view.screenWidth()), static_cast<float>(view.screenHeight())};
  _resolution = ResolutionOf(_currentResolution.first, _currentResolution.second);
}

void GameResolutionChange::update() {
  const eng::View& view = engine().view();
  const float width = static_cast<float>(view.screenWidth());
  const float height = static_cast<float>(view.screenHeight());
  if (width == _currentResolution.first && height == _currentResolution.second) return;
  // Stored before the events are raised, so the next update does not report the same size again.
  _currentResolution = {width, height};
  ChangeAllGameResolution.raise(true);
  ChangeGameResolution.raise(true);
  _resolution = ResolutionOf(width, height);
  // Raised for a new size even when the orientation stays the same, as from 720 x 1280 to 800 x
  // 1280.
  UpdateResolution.raise(_resolution);
}

}  // namespace VOK
