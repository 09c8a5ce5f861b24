/*
 * Spawns the app with two pipes in place of its standard streams, then exchanges newline-ended
 * JSON with it in lockstep: send() writes a command and blocks until readLine() has a whole reply
 * line. The constructor reports failure through pid_ staying -1, which started() exposes. finish()
 * is where the child is reaped; killNow() and the destructor go through it, and ended_ keeps a
 * process from being waited for twice.
 */
#include "app/automation/AutomationClient.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>

extern char** environ;

namespace app {
namespace {

// Going through a map leaves one entry per name, so a value in extra replaces the inherited one.
// The split is at the first '=', so A=b=c keeps the value b=c.
std::vector<std::string> mergedEnvironment(const std::vector<std::pair<std::string, std::string>>& extra) {
  std::map<std::string, std::string> all;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::size_t eq = entry.find('=');
    if (eq != std::string::npos) all[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [key, value] : extra) all[key] = value;
  std::vector<std::string> out;
  for (const auto& [key, value] : all) out.push_back(key + "=" + value);
  return out;
}

// The pointers reach into the given strings, which must outlive the result and stay unmodified
// until the spawn. The closing null is how posix_spawn finds the end of argv and envp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

AutomationClient::AutomationClient(const Options& options) {
  int in[2], out[2];
  if (pipe(in) != 0) return;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (!options.logFile.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  // These run after the dup2 actions. If the child kept in[1], it would hold its own input open
  // and never see it end.
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<std::string> args = {options.binary, "--automation"};
  args.insert(args.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> env = mergedEnvironment(options.environment);
  auto argv = pointers(args);
  auto envp = pointers(env);
  pid_t pid = -1;
  if (posix_spawn(&pid, options.binary.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop the child's ends: while out[1] stayed open here, readLine() would block
  // after the child's death instead of reading end of file.
  close(in[0]);
  close(out[1]);
  toChild_ = in[1];
  fromChild_ = out[0];
  signal(SIGPIPE, SIG_IGN);  // a child that died must show as a failed write, not end this process
}

AutomationClient::~AutomationClient() {
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    finish();
  }
  if (fromChild_ >= 0) close(fromChild_);
}

// Bytes after the newline stay in buffer_ for the next call, so a read that brings one and a half
// replies loses nothing.
bool AutomationClient::readLine(std::string& line) {
  for (;;) {
    const std::size_t newline = buffer_.find('\n');
    if (newline != std::string::npos) {
      line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return true;
    }
    char chunk[4096];
    const ssize_t got = read(fromChild_, chunk, sizeof chunk);
    if (got <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

nlohmann::json AutomationClient::send(const nlohmann::json& command) {
  const std::string text = command.dump() + "\n";
  std::string line;
  if (toChild_ < 0 || write(toChild_, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
      !readLine(line)) {
    return {{"ok", false}, {"error", "the application is not running"}};
  }
  auto reply = nlohmann::json::parse(line, nullptr, false);
  if (reply.is_discarded()) return {{"ok", false}, {"error", "unreadable reply: " + line}};
  return reply;
}

void AutomationClient::killNow() {
  if (pid_ > 0 && !ended_) kill(pid_, SIGKILL);
  finish();
}

int AutomationClient::finish() {
  if (toChild_ >= 0) {
    close(toChild_);
    toChild_ = -1;
  }
  // A second call returns the stored status, since a reaped pid can no longer be waited for.
  if (pid_ <= 0 || ended_) return status_;
  int raw = 0;
  if (waitpid(pid_, &raw, 0) != pid_) return -1;
  ended_ = true;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return status_;
}

}  // namespace app
