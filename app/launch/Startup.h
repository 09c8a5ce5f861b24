#pragma once
#include <string>

#include "app/launch/AppOptions.h"

namespace eng {
class Engine;
}

namespace app {

// The start-up steps shared by the app and the start-up tests, in the order they must run:
// the platform files and the persistent preference store first, then the engine's content.
class Startup {
 public:
  static constexpr const char* kSplashScene = "Splash";
  static constexpr const char* kSplashFile = "Splash.json";

  // Installs the local file system over the two folders, the SQLite preference store in the
  // writable folder (created when missing), the --web-service address and the local leaderboard
  // and reminder services. False, with a log line, when the data folder is missing or the
  // writable folder cannot be made.
  static bool installPlatform(const AppOptions& options);
  // Registers the controllers, attaches the local services to the engine, registers the splash
  // scene (a plain document in the data folder) and loads the splash. False, with a log line,
  // when the document is missing or malformed.
  static bool startEngine(eng::Engine& engine);
};

}  // namespace app
