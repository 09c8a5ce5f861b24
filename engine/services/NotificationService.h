#pragma once
#include <string>
#include <vector>

#include "engine/services/PendingNotification.h"

namespace eng {

// Local notifications of the application: scheduled after a delay, delivered when due even if
// the app was closed in between. The application's icon is the large icon of every notification.
class NotificationService {
 public:
  // The service's own bell, the small icon of a reminder.
  static constexpr const char* kBellIcon = "bell";

  virtual ~NotificationService() = default;

  virtual void cancelAll() = 0;
  virtual void schedule(double delaySeconds, const std::string& title, const std::string& text, Color smallIconColour,
                        const std::string& smallIcon) = 0;
  virtual std::vector<PendingNotification> pending() const = 0;
  // Delivers what has fallen due, each once; the engine calls it about once a second.
  virtual void poll() = 0;
};

}  // namespace eng
