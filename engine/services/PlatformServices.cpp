/*
 * Holds the two process-wide services in function-local slots that the getters read and the
 * setters replace. A slot is never null, as a headless service fills it at first use and whenever
 * null is set. The polling routine goes through the same getter, so it works with whichever
 * service is installed.
 */
#include "engine/services/PlatformServices.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/routine/Wait.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/HeadlessLeaderboardService.h"
#include "engine/services/HeadlessNotificationService.h"
#include "engine/services/LocalLeaderboardService.h"
#include "engine/services/NotifySendNotifier.h"
#include "engine/services/SystemWallClock.h"

namespace eng {
namespace {

constexpr double kPollSeconds = 1.0;

// Built on the first call, and returned as a reference to the pointer itself so that the setter
// can replace the service.
std::shared_ptr<LeaderboardService>& leaderboardSlot() {
  static std::shared_ptr<LeaderboardService> service = std::make_shared<HeadlessLeaderboardService>();
  return service;
}

std::shared_ptr<NotificationService> headlessNotifications() {
  return std::make_shared<HeadlessNotificationService>(std::make_shared<SystemWallClock>());
}

std::shared_ptr<NotificationService>& notificationsSlot() {
  static std::shared_ptr<NotificationService> service = headlessNotifications();
  return service;
}

Routine deliverDue() {
  for (;;) {
    // Looked up again on each round, so a service installed later is polled from the next round
    // on; a reference kept across the wait could outlive its service.
    PlatformServices::notifications().poll();
    co_await waitRealSeconds(kPollSeconds);
  }
}

}  // namespace

LeaderboardService& PlatformServices::leaderboard() { return *leaderboardSlot(); }

void PlatformServices::setLeaderboard(std::shared_ptr<LeaderboardService> service) {
  // Replacing the pointer drops the slot's share of the old service, so references from
  // leaderboard() should not be kept across this call.
  leaderboardSlot() = service ? std::move(service) : std::make_shared<HeadlessLeaderboardService>();
}

NotificationService& PlatformServices::notifications() { return *notificationsSlot(); }

void PlatformServices::setNotifications(std::shared_ptr<NotificationService> service) {
  notificationsSlot() = service ? std::move(service) : headlessNotifications();
}

void PlatformServices::useLocalServices(const std::string& playerName, const std::string& appIcon) {
  const std::string folder = Platform::files().writableFolder();
  setLeaderboard(std::make_shared<LocalLeaderboardService>(
      std::make_shared<SqlitePreferenceStore>(folder + "/leaderboards.sqlite"), playerName));
  // Building this service already loads a stored reminder, but an overdue one is shown only by the
  // next poll.
  setNotifications(std::make_shared<DesktopNotificationService>(
      std::make_shared<SqlitePreferenceStore>(folder + "/reminders.sqlite"), std::make_shared<SystemWallClock>(),
      std::make_shared<NotifySendNotifier>(NotifySendNotifier::processSearchPath(), appIcon)));
}

void PlatformServices::attach(Engine& engine) { engine.routines().start(deliverDue()); }

}  // namespace eng
