/*
 * Turns JSON command lines into engine input and frames, and answers each with a JSON object.
 * run() feeds lines to handle(), which looks up "cmd" in a table of member functions; those that
 * need frames call step() and mostly answer with frameReply(). finished_ is the shared end mark: a
 * host that reports its end or a "quit" sets it, after which run() stops and handle() refuses
 * further commands. frameTime_ is also shared, so a frame length given to one "advance" holds for
 * later commands.
 */
#include "app/automation/AutomationSession.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/automation/ProcessStats.h"
#include "app/automation/StateDump.h"
#include "engine/Engine.h"
#include "shell/FlashPage.h"

namespace app {
namespace {

using nlohmann::json;

// "advance" refuses a longer time, while "advanceUntil" cuts its timeout down to this: 700 is an
// error in the first and 600 in the second.
constexpr double kMaxAdvanceSeconds = 600.0;

json fail(const std::string& error) { return {{"ok", false}, {"error", error}}; }

// A key of the wrong type counts as absent: "seconds": "3" yields the fallback 0, with which
// advance() still runs one frame.
double number(const json& command, const char* key, double fallback) {
  return command.contains(key) && command[key].is_number() ? command[key].get<double>() : fallback;
}

std::string text(const json& command, const char* key) {
  return command.contains(key) && command[key].is_string() ? command[key].get<std::string>() : std::string();
}

// A match from find() wins; findByName() is asked when there is none. The result may be null.
eng::SceneObject* locate(eng::Engine& engine, const std::string& name) {
  if (eng::SceneObject* found = engine.find(name)) return found;
  return engine.findByName(name);
}

}  // namespace

AutomationSession::AutomationSession(AutomationHost& host, Clock::time_point processStart)
    : host_(host), processStart_(processStart) {
  commands_ = {{"advance", &AutomationSession::advance},   {"advanceUntil", &AutomationSession::advanceUntil},
               {"hold", &AutomationSession::hold},
               {"tap", &AutomationSession::tap},           {"drag", &AutomationSession::drag},
               {"back", &AutomationSession::back},         {"resize", &AutomationSession::resize},
               {"type", &AutomationSession::type},
               {"screenshot", &AutomationSession::screenshot}, {"dump", &AutomationSession::dump},
               {"stats", &AutomationSession::stats},       {"quit", &AutomationSession::quit}};
}

json AutomationSession::handle(const std::string& line) {
  // The false argument turns parse exceptions off; bad input comes back as a discarded value and
  // becomes an error reply.
  const json command = json::parse(line, nullptr, false);
  json reply;
  if (command.is_discarded() || !command.is_object()) {
    reply = fail("not a JSON object");
  } else if (finished_) {
    reply = fail("the application has ended");
  } else if (auto it = commands_.find(text(command, "cmd")); it == commands_.end()) {
    reply = fail("unknown command \"" + text(command, "cmd") + "\"");
  } else {
    reply = (this->*(it->second))(command);
  }
  // Done after the dispatch so that failures carry the id too. Input that is not an object has no
  // id to copy.
  if (command.is_object() && command.contains("id")) reply["id"] = command["id"];
  return reply;
}

void AutomationSession::run(std::istream& in, std::ostream& out) {
  std::string line;
  // finished_ is tested before getline(), so that after "quit" the loop ends without blocking for
  // another line.
  while (!finished_ && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // The flush matters because the other side waits for this reply before it sends its next
    // command. dump() escapes line breaks inside strings, which keeps a reply on one line.
    out << handle(line).dump() << "\n" << std::flush;
  }
}

bool AutomationSession::step() {
  if (!host_.step(frameTime_)) finished_ = true;
  return !finished_;
}

json AutomationSession::frameReply() {
  eng::Engine& engine = host_.engine();
  return {{"ok", true}, {"scene", engine.sceneName()}, {"time", engine.time().time()},
          {"frame", engine.time().frameCount()}, {"ended", finished_}};
}

json AutomationSession::advance(const json& command) {
  const double seconds = number(command, "seconds", 0.0);
  // Without "frame", the length from the last successful "advance" is used, at first 1/60 second.
  const double frame = number(command, "frame", frameTime_);
  if (!std::isfinite(seconds) || seconds < 0.0 || seconds > kMaxAdvanceSeconds) return fail("seconds out of range");
  if (!std::isfinite(frame) || frame <= 0.0 || frame > 1.0) return fail("frame must be in (0, 1] seconds");
  frameTime_ = static_cast<float>(frame);
  // Rounds up to whole frames: 0.05 s at 0.02 s is 2.5, so 3 frames. The small subtraction absorbs
  // floating-point error, so a quotient of 180.0000005 gives 180 and not 181.
  const auto frames = static_cast<long>(std::ceil(seconds / frame - 1e-6));
  // The work is in the condition: step() runs a frame and stops the loop once the application
  // ends. At least one frame runs, even for 0 seconds.
  for (long i = 0; i < std::max(frames, 1L) && step(); ++i) {
  }
  return frameReply();
}

json AutomationSession::hold(const json&) {
  // Calls the host directly, because step() would pass frameTime_ and move the clocks.
  if (!host_.step(0.0f)) finished_ = true;
  return frameReply();
}

json AutomationSession::advanceUntil(const json& command) {
  std::string scene = text(command, "scene");
  const std::string target = text(command, "target");
  const double timeout = std::clamp(number(command, "timeout", 10.0), 0.0, kMaxAdvanceSeconds);
  eng::Engine& engine = host_.engine();
  const double until = engine.time().realTime() + timeout;
  // A frame runs before the scene is compared, so a scene that already shows still costs one
  // frame, and a timeout of 0 fails without running any.
  while (engine.time().realTime() < until && step()) {
    // Looked up again after each frame because the scene name may become known while the loop
    // runs. A known "target" overrides "scene".
    if (target == "menu") scene = VOK::FlashPage::SceneMenu;
    if (target == "play") scene = VOK::FlashPage::ScenePlay;
    if (!scene.empty() && engine.sceneName() == scene) return frameReply();
  }
  json reply = frameReply();
  reply["ok"] = false;
  reply["error"] = finished_ ? "the application ended first" : "timed out waiting for the scene";
  return reply;
}

// Finds a screen position from, in this order, the pointKey pair, "x" and "y", or the centre of an
// active object. error is set when the result is empty.
std::optional<eng::Vec2> AutomationSession::point(const json& command, const char* pointKey, const char* objectKey,
                                                  std::string& error) {
  if (command.contains(pointKey) && command[pointKey].is_array() && command[pointKey].size() == 2 &&
      command[pointKey][0].is_number() && command[pointKey][1].is_number()) {
    return eng::Vec2{command[pointKey][0].get<float>(), command[pointKey][1].get<float>()};
  }
  if (command.contains("x") && command.contains("y") && command["x"].is_number() && command["y"].is_number()) {
    return eng::Vec2{command["x"].get<float>(), command["y"].get<float>()};
  }
  const std::string name = text(command, objectKey);
  if (name.empty()) {
    error = std::string("give ") + pointKey + " or " + objectKey;
    return std::nullopt;
  }
  eng::Engine& engine = host_.engine();
  eng::SceneObject* object = locate(engine, name);
  if (!object || !object->activeInHierarchy()) {
    error = "no visible object " + name;
    return std::nullopt;
  }
  // The centre is in world units while the input takes screen positions, hence the conversion.
  return engine.view().worldToScreen(object->worldRect().center());
}

json AutomationSession::tap(const json& command) {
  std::string error;
  const auto at = point(command, "at", "object", error);
  if (!at) return fail(error);
  // Press and release are both handed over before the single frame runs.
  host_.engine().input().pointerDown(*at);
  host_.engine().input().pointerUp(*at);
  step();
  json reply = frameReply();
  reply["at"] = {at->x, at->y};
  return reply;
}

json AutomationSession::drag(const json& command) {
  std::string error;
  const auto from = point(command, "from", "object", error);
  if (!from) return fail(error);
  // "x" and "y" may have given the start. Left in, they would win over "toObject" and the drag
  // would end where it began.
  json rest = command;
  rest.erase("x");
  rest.erase("y");
  const auto to = point(rest, "to", "toObject", error);
  if (!to) return fail(error);
  const int steps = std::clamp(static_cast<int>(number(command, "steps", 10)), 1, 1000);
  eng::Input& input = host_.engine().input();
  input.pointerDown(*from);
  // Each pass runs a frame and then moves, so the press gets a frame of its own before the first
  // move. From x 0 to 100 in 4 steps, the moves go to 25, 50, 75 and 100, and the release adds a
  // fifth frame.
  for (int i = 1; i <= steps && step(); ++i) {
    input.pointerMove(eng::Vec2::lerp(*from, *to, static_cast<float>(i) / static_cast<float>(steps)));
  }
  input.pointerUp(*to);
  step();
  return frameReply();
}

json AutomationSession::back(const json&) {
  host_.engine().input().pressBack();
  step();
  return frameReply();
}

// Text typed on the keyboard; "key": "enter" or "backspace" presses that key after it.
json AutomationSession::type(const json& command) {
  eng::Input& input = host_.engine().input();
  input.typeText(text(command, "text"));
  const std::string key = text(command, "key");
  if (key == "enter") input.pressKey(eng::Input::Key::Enter);
  else if (key == "backspace") input.pressKey(eng::Input::Key::Backspace);
  else if (!key.empty()) return fail("key must be \"enter\" or \"backspace\"");
  step();
  return frameReply();
}

json AutomationSession::resize(const json& command) {
  const double width = number(command, "width", 0), height = number(command, "height", 0);
  // Checked before the casts below, which drop fractions: 1280.9 becomes 1280.
  if (width < 1 || height < 1 || width > 8192 || height > 8192) return fail("width and height must be 1..8192");
  host_.resize(static_cast<int>(width), static_cast<int>(height));
  step();
  json reply = frameReply();
  // Read from the view after the frame, not echoed from the command.
  reply["screen"] = {host_.engine().view().screenWidth(), host_.engine().view().screenHeight()};
  return reply;
}

json AutomationSession::screenshot(const json& command) {
  const std::string path = text(command, "path");
  if (path.empty()) return fail("give a path");
  int width = 0, height = 0;
  if (!host_.screenshot(path, width, height)) return fail("the screenshot could not be saved to " + path);
  return {{"ok", true}, {"path", path}, {"width", width}, {"height", height}};
}

json AutomationSession::dump(const json&) {
  return {{"ok", true}, {"state", StateDump::dump(host_.engine())}};
}

json AutomationSession::stats(const json&) {
  // Real time on the steady clock, independent of the virtual clock that "advance" moves.
  const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - processStart_).count();
  return {{"ok", true}, {"processMs", elapsed}, {"rssKb", ProcessStats::residentKb()},
          {"peakRssKb", ProcessStats::peakResidentKb()}, {"frame", host_.engine().time().frameCount()}};
}

json AutomationSession::quit(const json&) {
  finished_ = true;
  return {{"ok", true}};
}

}  // namespace app
