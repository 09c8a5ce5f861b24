#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The command line of the app (usage() lists it): --data is the packaged data folder (settings,
// deal library, splash, content packages), --writable the per-user folder (by default
// $XDG_DATA_HOME/cardolia, else ~/.local/share/cardolia). The window size is in points.
// --web-service replaces the settings' web service address (see WebServiceAddress).
struct AppOptions {
  bool automation = false;
  bool help = false;
  bool version = false;
  std::string dataFolder;
  std::string writableFolder;
  std::string webService;  // empty: the address of the settings
  int width = 540;
  int height = 960;
  std::string error;  // set when the command line is not understood

  // Where an installed game's data folder lies, relative to the folder of its executable.
  static const std::string_view kInstalledData;

  static AppOptions parse(const std::vector<std::string>& arguments, const std::string& executable);
  static std::string usage();
  // "cardolia <version>", the version of the build.
  static std::string versionLine();
  static std::string defaultWritableFolder(const char* xdgDataHome, const char* home);
  // "data" beside the executable when there is one (the build tree), else the installed folder.
  static std::string defaultDataFolder(const std::string& executableFolder);
};

}  // namespace app
