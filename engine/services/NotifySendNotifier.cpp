#include "engine/services/NotifySendNotifier.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/platform/Log.h"

extern char** environ;

namespace eng {
namespace {

constexpr const char* kProgram = "notify-send";

std::string findProgram(const std::string& searchPath) {
  std::stringstream folders(searchPath);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;  // an empty entry would mean the working folder: not searched
    const std::string candidate = folder + "/" + kProgram;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// The desktop's name for a bell, used when the app gives no icon of its own.
std::string desktopIcon(const std::string& smallIcon) { return smallIcon == "bell" ? "appointment-soon" : smallIcon; }

}  // namespace

NotifySendNotifier::NotifySendNotifier(const std::string& searchPath, std::string appIcon)
    : program_(findProgram(searchPath)), appIcon_(std::move(appIcon)) {}

NotifySendNotifier::~NotifySendNotifier() { reap(false); }

std::string NotifySendNotifier::processSearchPath() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

std::vector<std::string> NotifySendNotifier::arguments(const PendingNotification& notification) const {
  const std::string icon = appIcon_.empty() ? desktopIcon(notification.smallIcon) : appIcon_;
  // "--" ends the options, so a text that begins with '-' is shown rather than parsed.
  return {program_, "--icon=" + icon, "--", notification.title, notification.text};
}

void NotifySendNotifier::show(const PendingNotification& notification) {
  reap(false);
  if (!available()) {
    log("Reminder: " + notification.title + ": " + notification.text);
    return;
  }
  std::vector<std::string> args = arguments(notification);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int failed = ::posix_spawn(&child, program_.c_str(), nullptr, nullptr, argv.data(), environ);
  if (failed != 0) {
    log("Reminder: cannot start " + program_ + " (" + std::strerror(failed) + "): " + notification.title + ": " +
        notification.text);
    return;
  }
  children_.push_back(child);
}

void NotifySendNotifier::reap(bool wait) {
  std::erase_if(children_, [wait](pid_t child) {
    int status = 0;
    pid_t done;
    do {
      done = ::waitpid(child, &status, wait ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    return done != 0;  // finished, or no longer ours to wait for
  });
}

}  // namespace eng
