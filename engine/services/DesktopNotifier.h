#pragma once
#include "engine/services/PendingNotification.h"

namespace eng {

// Puts a notification on the desktop.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  virtual void show(const PendingNotification& notification) = 0;
};

}  // namespace eng
