/*
 * Keeps the reminder both in memory and in the preference store. The constructor reads it back
 * through load(); after that reminder_ alone answers pending() and poll(), and each change goes
 * through store(), which sets the member before writing the text. Nothing is shown until poll() is
 * called.
 */
#include "engine/services/DesktopNotificationService.h"

#include "engine/platform/Log.h"
#include "engine/services/NotificationDue.h"
#include "engine/services/PendingNotificationText.h"

namespace eng {
namespace {

// The stored reminder; an empty text means none is pending.
const std::string kReminder = "reminder";

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::shared_ptr<PreferenceStore> store,
                                                       std::shared_ptr<const WallClock> clock,
                                                       std::shared_ptr<DesktopNotifier> notifier)
    : store_(std::move(store)), clock_(std::move(clock)), notifier_(std::move(notifier)) {
  load();
}

void DesktopNotificationService::cancelAll() {
  if (reminder_) store(std::nullopt);
}

void DesktopNotificationService::schedule(double delaySeconds, const std::string& title, const std::string& text,
                                          Color smallIconColour, const std::string& smallIcon) {
  store(PendingNotification{title, text, smallIconColour, smallIcon, dueAfter(*clock_, delaySeconds)});
}

std::vector<PendingNotification> DesktopNotificationService::pending() const {
  if (!reminder_) return {};
  return {*reminder_};
}

void DesktopNotificationService::poll() {
  // Due and current time are both calendar milliseconds: a reminder due at 5000 waits at 4999 and
  // goes out at 5000 or any later poll.
  if (!reminder_ || reminder_->dueMilliseconds > clock_->nowMilliseconds()) return;
  // Copied before the clearing below, which empties reminder_ while show() still needs its
  // contents.
  const PendingNotification due = *reminder_;
  store(std::nullopt);
  notifier_->show(due);
}

void DesktopNotificationService::load() {
  const std::string text = store_->getString(kReminder).value_or("");
  if (text.empty()) return;
  reminder_ = pendingNotificationFromText(text);
  if (reminder_) return;
  log("Notifications: the stored reminder is unreadable; it is dropped and none is pending");
  // Overwrites the bad text with an empty one, so a later start finds nothing pending instead of
  // failing on it again.
  store(std::nullopt);
}

void DesktopNotificationService::store(const std::optional<PendingNotification>& reminder) {
  reminder_ = reminder;
  store_->setString(kReminder, reminder ? toText(*reminder) : "");
  if (!store_->save()) log("Notifications: the reminder could not be saved; it is kept for this run");
}

}  // namespace eng
