#pragma once
#include <memory>
#include <optional>

#include "engine/platform/PreferenceStore.h"
#include "engine/services/DesktopNotifier.h"
#include "engine/services/NotificationService.h"
#include "engine/services/WallClock.h"

namespace eng {

// The desktop's notification service: one pending reminder at a time (a new one replaces it),
// kept in a preference store of its own with its calendar due time, so that one that fell due
// while the app was closed is delivered at the next start. Delivery removes it first, so a
// reminder is shown at most once.
class DesktopNotificationService : public NotificationService {
 public:
  DesktopNotificationService(std::shared_ptr<PreferenceStore> store, std::shared_ptr<const WallClock> clock,
                             std::shared_ptr<DesktopNotifier> notifier);

  void cancelAll() override;
  void schedule(double delaySeconds, const std::string& title, const std::string& text, Color smallIconColour,
                const std::string& smallIcon) override;
  std::vector<PendingNotification> pending() const override;
  void poll() override;

 private:
  void load();
  void store(const std::optional<PendingNotification>& reminder);

  std::shared_ptr<PreferenceStore> store_;
  std::shared_ptr<const WallClock> clock_;
  std::shared_ptr<DesktopNotifier> notifier_;
  std::optional<PendingNotification> reminder_;
};

}  // namespace eng
