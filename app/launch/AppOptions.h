#pragma once
#include <string>
#include <vector>

namespace app {

// The command line of the app:
//   cardolia [--automation] [--data DIR] [--writable DIR] [--width N] [--height N] [--web-service URL]
// --data is the packaged data folder (settings, deal library, splash, content packages; by
// default "data" beside the binary), --writable the per-user folder (by default
// $XDG_DATA_HOME/cardolia, else ~/.local/share/cardolia). The window size is in points.
// --web-service replaces the settings' web service address (see WebServiceAddress).
struct AppOptions {
  bool automation = false;
  bool help = false;
  std::string dataFolder;
  std::string writableFolder;
  std::string webService;  // empty: the address of the settings
  int width = 540;
  int height = 960;
  std::string error;  // set when the command line is not understood

  static AppOptions parse(const std::vector<std::string>& arguments, const std::string& executable);
  static std::string usage();
  static std::string defaultWritableFolder(const char* xdgDataHome, const char* home);
};

}  // namespace app
