#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/ScopedLogCapture.h"

namespace VOK {

class PopupBase;

// A headless run of the app with the shell's controllers and every scene document of content/
// registered, the settings at their first-run values and a stand-in play scene. The menu's
// popups are reached by their object names below "Canvas".
class ShellScene : public ::testing::Test {
 protected:
  static constexpr const char* kRateLink = "https://store.test/cardolia/rate";
  static constexpr const char* kPlayScene = "TestPlay";

  ShellScene() : ShellScene(720, 1280) {}
  ShellScene(int width, int height);
  ~ShellScene() override;

  eng::Engine& Engine() { return driver.engine(); }
  // The object at the scene path; a test failure when missing.
  eng::SceneObject& Find(const std::string& path);
  void Tap(const std::string& path);
  // Opens the menu and lets its opening animation finish.
  void OpenMenu();
  int Played(const std::string& clip);
  int Clicks() { return Played("ButtonClick"); }
  // Whether the popup of that menu object is open (its window at full size).
  bool IsOpen(const std::string& popupObject);
  // The popup controller of that menu object, or null.
  PopupBase* Popup(const std::string& popupObject);

  // First-run settings, installed before the log capture starts.
  bool settingsReset = ResetSettings();
  eng::ScopedLogCapture logs;
  eng::HeadlessDriver driver;

 private:
  static bool ResetSettings();
};

}  // namespace VOK
