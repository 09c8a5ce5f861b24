#pragma once
#include "engine/core/Event.h"

namespace eng {

// A tap target on a scene object: onClick is raised when the pointer goes down and comes up on
// the object (hit testing by draw order) while the button is enabled and interactable.
// Switching it off (setEnabled(false)) is how input is turned off for a moment; interactable is
// the button's own "disabled" look-and-feel state. Both must be on for a click.
class TapButton {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool clickable() const { return enabled_ && interactable_; }

  Event<> onClick;

 private:
  bool enabled_ = true;
  bool interactable_ = true;
};

}  // namespace eng
