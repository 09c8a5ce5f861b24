#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace eng {
class HeadlessDriver;
namespace sdl {
class SdlApp;
}
}  // namespace eng

namespace app {
class SpriteUploader;
}

// One run of the app inside the benchmark process, on the build's data folder and a fresh
// writable folder: on the headless ports (the game's own work per frame) or on SDL's offscreen
// driver (with the drawing into a 720 x 1280 frame).
class AppRun {
 public:
  explicit AppRun(bool sdl);
  ~AppRun();

  bool ok() const { return ok_; }
  eng::Engine& engine();
  void step(float dt);
  void advance(double seconds, float frame = 1.0f / 60.0f);
  // From the splash to the menu with its opening animation finished.
  bool toMenu();
  // A scene of 104 face-up cards, each always moving, turning and scaling under tweens.
  void showMovingCards();

 private:
  std::string writable_;
  std::unique_ptr<eng::sdl::SdlApp> sdl_;
  std::unique_ptr<app::SpriteUploader> sprites_;
  std::unique_ptr<eng::HeadlessDriver> headless_;
  bool ok_ = false;
};
