/*
 * Replaces the pending reminders with one fresh reminder each time the component starts, so
 * repeated starts do not pile them up.
 */
#include "services/LocalNotification.h"

#include "engine/Engine.h"
#include "engine/services/PlatformServices.h"
#include "shell/GameConfig.h"

namespace VOK {

using Texts = GameConfig::KEY_NOTIFICATION;

LocalNotification::LocalNotification()
    : Temp(Texts::KEY_SOL_STR_NOTIFICATION.begin(), Texts::KEY_SOL_STR_NOTIFICATION.end()) {}

void LocalNotification::start() {
  eng::NotificationService& service = eng::PlatformServices::notifications();
  // Cancelling must come before scheduling; in the other order the new reminder would be cancelled
  // too.
  service.cancelAll();
  const int pick = engine().random().range(0, static_cast<int>(Temp.size()));
  service.schedule(kDelaySeconds, Texts::KEY_SOL_STR_NAME, Temp[static_cast<std::size_t>(pick)], eng::Color::white(),
                   eng::NotificationService::kBellIcon);
}

}  // namespace VOK
