#pragma once
#include <memory>
#include <string>

#include "engine/services/LeaderboardService.h"
#include "engine/services/NotificationService.h"

namespace eng {

class Engine;

// The process-wide leaderboard and notification services. Until the app installs the local ones,
// both are headless and in memory (a signed-out leaderboard; notifications that are never shown).
class PlatformServices {
 public:
  static LeaderboardService& leaderboard();
  // Null restores a fresh headless service.
  static void setLeaderboard(std::shared_ptr<LeaderboardService> service);
  static NotificationService& notifications();
  static void setNotifications(std::shared_ptr<NotificationService> service);

  // The app's services: leaderboards in <writable folder>/leaderboards.sqlite for the local
  // player `playerName`, and the reminder in <writable folder>/reminders.sqlite, shown with
  // notify-send (or logged) with appIcon as its icon.
  static void useLocalServices(const std::string& playerName, const std::string& appIcon);

  // Delivers due notifications in this engine's frames, about once a second of real time, across
  // scene changes: at once, then from the frames after. Once per engine.
  static void attach(Engine& engine);
};

}  // namespace eng
