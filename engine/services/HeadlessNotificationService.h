#pragma once
#include <memory>

#include "engine/services/NotificationService.h"
#include "engine/services/WallClock.h"

namespace eng {

// Notifications in memory for tests: any number pending; due ones move to delivered() on poll.
class HeadlessNotificationService : public NotificationService {
 public:
  explicit HeadlessNotificationService(std::shared_ptr<const WallClock> clock);

  void cancelAll() override { pending_.clear(); }
  void schedule(double delaySeconds, const std::string& title, const std::string& text, Color smallIconColour,
                const std::string& smallIcon) override;
  std::vector<PendingNotification> pending() const override { return pending_; }
  void poll() override;

  const std::vector<PendingNotification>& delivered() const { return delivered_; }

 private:
  std::shared_ptr<const WallClock> clock_;
  std::vector<PendingNotification> pending_;
  std::vector<PendingNotification> delivered_;
};

}  // namespace eng
