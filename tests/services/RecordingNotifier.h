#pragma once
#include <vector>

#include "engine/services/DesktopNotifier.h"

namespace VOK {

// The desktop as a test sees it: every notification shown, in order.
class RecordingNotifier : public eng::DesktopNotifier {
 public:
  void show(const eng::PendingNotification& notification) override { shown.push_back(notification); }
  std::vector<eng::PendingNotification> shown;
};

}  // namespace VOK
