#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/services/DesktopNotifier.h"

namespace eng {

// Shows notifications with the desktop's notify-send when it is on the search path, else writes
// them to the log. The program is started directly with its arguments as a list (no shell), so
// titles and texts reach it verbatim. Finished programs are reaped on the next show; one still
// running at the end is left to finish on its own, so a slow desktop never holds up the exit.
class NotifySendNotifier : public DesktopNotifier {
 public:
  // searchPath: a PATH-style list of folders; appIcon: the large icon (a file or an icon name).
  explicit NotifySendNotifier(const std::string& searchPath, std::string appIcon = "");
  ~NotifySendNotifier() override;
  NotifySendNotifier(const NotifySendNotifier&) = delete;
  NotifySendNotifier& operator=(const NotifySendNotifier&) = delete;

  // The PATH of this process (empty when unset).
  static std::string processSearchPath();

  void show(const PendingNotification& notification) override;
  bool available() const { return !program_.empty(); }
  // Waits until every started program has finished.
  void waitForAll() { reap(true); }
  // The arguments notify-send gets for a notification, program name first.
  std::vector<std::string> arguments(const PendingNotification& notification) const;

 private:
  void reap(bool wait);

  std::string program_;
  std::string appIcon_;
  std::vector<pid_t> children_;
};

}  // namespace eng
