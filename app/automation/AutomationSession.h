#pragma once
#include <chrono>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/automation/AutomationHost.h"
#include "engine/math/Vec2.h"

namespace app {

// The automation interface: one JSON command per input line, one JSON reply per output line.
// Time only moves when a command runs frames (a virtual clock). Commands:
//   {"cmd": "advance", "seconds": 3, "frame": 0.0166}
//   {"cmd": "hold"}: one frame in which no time passes (answers of the network and of worker
//   threads are taken in while every clock stands still)
//   {"cmd": "advanceUntil", "scene": "MainMenu" | "target": "menu" | "play", "timeout": 10}
//   {"cmd": "tap", "x": 360, "y": 640} | {"cmd": "tap", "object": "Canvas/Play"}
//   {"cmd": "drag", "from": [x, y] | "object": "...", "to": [x, y] | "toObject": "...", "steps": 10}
//   {"cmd": "back"}   {"cmd": "resize", "width": 1280, "height": 720}
//   {"cmd": "type", "text": "130042", "key": "enter"}
//   {"cmd": "screenshot", "path": "shot.png"}   {"cmd": "dump"}   {"cmd": "stats"}   {"cmd": "quit"}
// Every reply has "ok" (and "error" when false); "id" is echoed when the command has one.
class AutomationSession {
 public:
  using Clock = std::chrono::steady_clock;

  explicit AutomationSession(AutomationHost& host, Clock::time_point processStart = Clock::now());

  nlohmann::json handle(const std::string& line);
  // Reads commands until the input ends, a "quit" arrives or the application ends.
  void run(std::istream& in, std::ostream& out);
  bool finished() const { return finished_; }

 private:
  using Command = nlohmann::json (AutomationSession::*)(const nlohmann::json&);

  nlohmann::json advance(const nlohmann::json& command);
  nlohmann::json advanceUntil(const nlohmann::json& command);
  nlohmann::json hold(const nlohmann::json& command);
  nlohmann::json tap(const nlohmann::json& command);
  nlohmann::json drag(const nlohmann::json& command);
  nlohmann::json back(const nlohmann::json& command);
  nlohmann::json resize(const nlohmann::json& command);
  nlohmann::json type(const nlohmann::json& command);
  nlohmann::json screenshot(const nlohmann::json& command);
  nlohmann::json dump(const nlohmann::json& command);
  nlohmann::json stats(const nlohmann::json& command);
  nlohmann::json quit(const nlohmann::json& command);

  bool step();
  nlohmann::json frameReply();
  std::optional<eng::Vec2> point(const nlohmann::json& command, const char* pointKey, const char* objectKey,
                                 std::string& error);

  AutomationHost& host_;
  Clock::time_point processStart_;
  std::map<std::string, Command> commands_;
  float frameTime_ = 1.0f / 60.0f;
  bool finished_ = false;
};

}  // namespace app
