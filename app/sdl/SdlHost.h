#pragma once
#include "app/automation/AutomationHost.h"
#include "engine/sdl/SdlApp.h"

namespace app {

// The automation interface's view of the real SDL application.
class SdlHost : public AutomationHost {
 public:
  explicit SdlHost(eng::sdl::SdlApp& sdl) : sdl_(sdl) {}

  eng::Engine& engine() override { return sdl_.engine(); }
  bool step(float dt) override { return sdl_.step(dt); }
  bool screenshot(const std::string& path, int& width, int& height) override;
  void resize(int width, int height) override { sdl_.resizeWindow(width, height); }

 private:
  eng::sdl::SdlApp& sdl_;
};

}  // namespace app
