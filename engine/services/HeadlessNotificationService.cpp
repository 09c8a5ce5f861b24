/*
 * Collects scheduled notifications with a due time fixed at scheduling, and moves them to the
 * delivered list when poll() finds that time reached.
 */
#include "engine/services/HeadlessNotificationService.h"

#include <algorithm>

#include "engine/services/NotificationDue.h"

namespace eng {

HeadlessNotificationService::HeadlessNotificationService(std::shared_ptr<const WallClock> clock)
    : clock_(std::move(clock)) {}

void HeadlessNotificationService::schedule(double delaySeconds, const std::string& title, const std::string& text,
                                           Color smallIconColour, const std::string& smallIcon) {
  pending_.push_back({title, text, smallIconColour, smallIcon, dueAfter(*clock_, delaySeconds)});
}

void HeadlessNotificationService::poll() {
  // Read once for both passes, so exactly the notifications copied are erased; with a second
  // reading, one falling due in between could be erased undelivered.
  const std::int64_t now = clock_->nowMilliseconds();
  const auto due = [now](const PendingNotification& n) { return n.dueMilliseconds <= now; };
  std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(delivered_), due);
  std::erase_if(pending_, due);
}

}  // namespace eng
