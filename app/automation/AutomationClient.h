#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// Runs the app binary in automation mode as a child process and talks to it over its standard
// input and output, one JSON line each way (end-to-end tests, benchmarks). The child's standard
// error, its log, goes to a file.
class AutomationClient {
 public:
  struct Options {
    std::string binary;
    std::vector<std::string> arguments;                         // after --automation
    std::vector<std::pair<std::string, std::string>> environment;  // added to this process's
    std::string logFile;                                         // the child's standard error
  };

  explicit AutomationClient(const Options& options);
  ~AutomationClient();
  AutomationClient(const AutomationClient&) = delete;
  AutomationClient& operator=(const AutomationClient&) = delete;

  bool started() const { return pid_ > 0; }
  // Sends one command and returns its reply; {"ok": false, "error": ...} when the child has gone.
  nlohmann::json send(const nlohmann::json& command);
  // Closes the child's input and waits for it to end; its exit status, or -1 when it was killed
  // by a signal or never ran.
  int finish();
  // Ends the child at once with SIGKILL (crash tests) and reaps it.
  void killNow();

 private:
  bool readLine(std::string& line);

  int pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffer_;
  bool ended_ = false;
  int status_ = -1;
};

}  // namespace app
