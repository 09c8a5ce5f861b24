#pragma once
#include <cstddef>
#include <string>

#include "app/launch/AppOptions.h"
#include "shell/Game.h"

namespace eng {
class Engine;
}

namespace app {

// The leaderboards and the daily reminder of this computer, and their place in the game: the
// delivery of due reminders, the menu's leaderboard service and the Klondike data's high-score
// submission.
class LocalServices {
 public:
  static constexpr const char* kDefaultPlayer = "You";
  static constexpr std::size_t kMaxPlayerName = 32;
  // The application's icon in the data folder, shown with the reminder when present.
  static constexpr const char* kIconFile = "icon.png";

  // The local services over the writable folder, for the player named by $USER.
  static void install(const AppOptions& options);
  // Delivers due reminders in the engine's frames, makes the leaderboard the menu's, and hands
  // the high-score submission to Klondike's data when its screen first opens.
  static void attach(eng::Engine& engine);

  // user when it is a printable ASCII name of at most kMaxPlayerName characters, else kDefaultPlayer.
  static std::string playerName(const char* user);
  // Sends the game's best stored score to the leaderboard service (while signed in).
  static void submitScore(VOK::Game game);
};

}  // namespace app
