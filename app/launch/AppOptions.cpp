#include "app/launch/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "app/launch/WebServiceAddress.h"

namespace app {
namespace {

bool readSize(const std::string& text, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 64 || value > 8192) return false;
  out = value;
  return true;
}

std::string executableFolder(const std::string& executable) {
  std::error_code ec;
  const auto self = std::filesystem::canonical("/proc/self/exe", ec);
  if (!ec) return self.parent_path().string();
  const auto parent = std::filesystem::path(executable).parent_path();
  return parent.empty() ? "." : parent.string();
}

}  // namespace

std::string AppOptions::defaultWritableFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome == '/') return std::string(xdgDataHome) + "/cardolia";
  if (home && *home) return std::string(home) + "/.local/share/cardolia";
  return "user-data";
}

std::string AppOptions::usage() {
  return "usage: cardolia [--automation] [--data DIR] [--writable DIR] [--width N] [--height N] [--web-service URL]\n";
}

AppOptions AppOptions::parse(const std::vector<std::string>& arguments, const std::string& executable) {
  AppOptions options;
  for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
    const std::string& word = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (word == "--automation") {
      options.automation = true;
    } else if (word == "--help" || word == "-h") {
      options.help = true;
    } else if ((word == "--data" || word == "--writable") && hasValue) {
      (word == "--data" ? options.dataFolder : options.writableFolder) = arguments[++i];
    } else if ((word == "--width" || word == "--height") && hasValue) {
      if (!readSize(arguments[++i], word == "--width" ? options.width : options.height)) {
        options.error = word + " takes a number of points from 64 to 8192";
      }
    } else if (word == "--web-service" && hasValue) {
      options.webService = arguments[++i];
      if (std::string problem; !WebServiceAddress::check(options.webService, problem)) {
        options.error = "--web-service " + problem;
      }
    } else {
      options.error = "unknown or incomplete option " + word;
    }
  }
  if (options.dataFolder.empty()) options.dataFolder = executableFolder(executable) + "/data";
  if (options.writableFolder.empty()) {
    options.writableFolder = defaultWritableFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  }
  return options;
}

}  // namespace app
