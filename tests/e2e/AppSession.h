#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/automation/AutomationClient.h"

namespace e2e {

// One run of the real app in automation mode, on the offscreen video driver and the dummy audio
// driver, with a writable folder of its own; fails the current test on a refused command.
// extraArguments follow the folder and window options on the app's command line.
class AppSession {
 public:
  AppSession(const std::filesystem::path& workFolder, int width, int height, const std::string& dataFolder = "",
             const std::vector<std::string>& extraArguments = {});

  nlohmann::json send(const nlohmann::json& command);
  nlohmann::json state();
  // Frames in which no time passes ("hold"), with short real pauses, until done() holds: what the
  // network or a worker thread answers is taken in while the app's clocks stand still. False (a
  // failure noted) when the app ended first or nothing came for a minute, a bound against hangs.
  bool holdUntil(const std::function<bool()>& done);
  // Saves a screenshot and checks that it shows a picture: many colours, and no one colour
  // covering more than maxShare of it (text on a plain screen covers little).
  void expectPicture(const std::string& name, double maxShare = 0.98);
  int finish() { return client_->finish(); }
  void kill() { client_->killNow(); }
  std::string log() const;
  std::filesystem::path writableFolder() const { return work_ / "user"; }

  static std::string builtDataFolder();
  // An empty folder for the current test, named after it, name and this process; removed
  // when the test passes.
  static std::filesystem::path testFolder(const std::string& name);
  static const nlohmann::json* findObject(const nlohmann::json& state, const std::string& path);

 private:
  std::filesystem::path work_;
  std::unique_ptr<app::AutomationClient> client_;
};

}  // namespace e2e
