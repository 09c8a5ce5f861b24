/*
 * Turns the argument list into an AppOptions and fills in folders that were not given. parse()
 * doesn't throw for a bad command line: it stops at the first problem and leaves a message in
 * error, which the caller must check before using the rest. Folder defaults depend on the
 * executable's place, the environment and the account, and are worked out after the arguments so
 * that an explicit option wins.
 */
#include "app/launch/AppOptions.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "app/launch/WebServiceAddress.h"

namespace app {
namespace {

// The whole text must be a number within range: "800px" fails because parsing stops before its
// end, and "63" is too small. out is left alone on failure.
bool readSize(const std::string& text, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 64 || value > 8192) return false;
  out = value;
  return true;
}

std::string executableFolder(const std::string& executable) {
  std::error_code ec;
  // The kernel's link to the running binary is preferred, as it holds however the program was
  // started. The given name is the fallback, and one without a folder yields ".".
  const auto self = std::filesystem::canonical("/proc/self/exe", ec);
  if (!ec) return self.parent_path().string();
  const auto parent = std::filesystem::path(executable).parent_path();
  return parent.empty() ? "." : parent.string();
}

// $HOME, else the account's home folder, so that a start without HOME still writes in the
// user's folder and not in the working directory.
const char* homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* account = ::getpwuid(::getuid());
  return account ? account->pw_dir : nullptr;
}

}  // namespace

const std::string_view AppOptions::kInstalledData = CARDOLIA_INSTALLED_DATA;

std::string AppOptions::defaultDataFolder(const std::string& executableFolder) {
  const std::filesystem::path folder(executableFolder);
  std::error_code ec;
  // The error_code form makes an unreadable or absent path count as no folder instead of throwing.
  if (std::filesystem::is_directory(folder / "data", ec)) return (folder / "data").string();
  // Normalising is done on the text alone: /usr/bin joined with ../share/x becomes /usr/share/x,
  // whether or not it exists.
  return (folder / kInstalledData).lexically_normal().string();
}

std::string AppOptions::defaultWritableFolder(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is ignored, as the XDG rules ask; an empty or unset one also falls
  // through to home. With neither, the result is relative to the working directory.
  if (xdgDataHome && *xdgDataHome == '/') return std::string(xdgDataHome) + "/cardolia";
  if (home && *home) return std::string(home) + "/.local/share/cardolia";
  return "user-data";
}

std::string AppOptions::usage() {
  return "usage: cardolia [--automation] [--data DIR] [--writable DIR] [--width N] [--height N] [--web-service URL]\n"
         "  --automation        read JSON commands on standard input, answer on standard output\n"
         "  --data DIR          the packaged data folder (default: data/ beside the binary, else " +
         std::string(kInstalledData) + " from it)\n"
         "  --writable DIR      the per-user folder (default: $XDG_DATA_HOME/cardolia, else ~/.local/share/cardolia)\n"
         "  --width N           the window width in points, 64 to 8192 (default 540)\n"
         "  --height N          the window height in points, 64 to 8192 (default 960)\n"
         "  --web-service URL   the web service's base address, http:// or https://, ending in /\n"
         "  --help              print this and exit\n"
         "  --version           print the version and exit\n";
}

std::string AppOptions::versionLine() { return std::string("cardolia ") + CARDOLIA_VERSION + "\n"; }

AppOptions AppOptions::parse(const std::vector<std::string>& arguments, const std::string& executable) {
  AppOptions options;
  for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
    const std::string& word = arguments[i];
    // An option that needs a value but comes last matches no branch below and ends in the final
    // else, hence "incomplete" in its message.
    const bool hasValue = i + 1 < arguments.size();
    if (word == "--automation") {
      options.automation = true;
    } else if (word == "--help" || word == "-h") {
      options.help = true;
    } else if (word == "--version") {
      options.version = true;
    } else if ((word == "--data" || word == "--writable") && hasValue) {
      (word == "--data" ? options.dataFolder : options.writableFolder) = arguments[++i];
    } else if ((word == "--width" || word == "--height") && hasValue) {
      // The increment consumes the value, so the loop does not read it as an option. When an
      // option is repeated, the last one counts.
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
  // Also runs after an error or with --help, so both folders are filled in on return.
  if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder(executableFolder(executable));
  if (options.writableFolder.empty()) {
    options.writableFolder = defaultWritableFolder(std::getenv("XDG_DATA_HOME"), homeFolder());
  }
  return options;
}

}  // namespace app
