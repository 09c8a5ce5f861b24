#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/ScopedLogCapture.h"

namespace cardolia_test {

// Registers the shell's and the promotion's controllers and every scene document of content/.
void RegisterMenuScene(eng::Engine& engine);

// The menu on the headless engine, with the shipped settings, sound on, a fresh asset store and
// the promoted games a test puts in (no web-service client unless a test makes one).
class PromotionScene : public ::testing::Test {
 public:
  static constexpr float kFrame = 0.05f;  // seconds of one frame

  struct Promoted {
    std::string name;
    bool picture = true;
    std::string link = "https://store.test/" + name;
  };

 protected:
  PromotionScene();
  ~PromotionScene() override;

  // Replaces the promoted games (the list keeps them in name order).
  static void Promote(const std::vector<Promoted>& games);
  static std::string DescriptionOf(const std::string& name) { return "All about " + name; }
  static std::string SpriteOf(const std::string& name) { return "promote/" + name; }

  void OpenMenu();
  eng::SceneObject& Find(const std::string& path);
  void Tap(const std::string& path);
  int Clicks();
  const std::vector<std::string>& Opened() { return driver.device().openedUrls(); }

  bool settingsReady = InstallSettings();
  eng::ScopedLogCapture logs;
  eng::HeadlessDriver driver;

 private:
  static bool InstallSettings();
};

}  // namespace cardolia_test
