#pragma once
#include <string>

namespace eng {
class Engine;
}

namespace app {

// What the automation interface drives: an engine whose frames it runs on a virtual clock, plus
// the backend's window (screenshots, resizing).
class AutomationHost {
 public:
  virtual ~AutomationHost() = default;
  virtual eng::Engine& engine() = 0;
  // Runs one frame of dt seconds; false once the application has ended.
  virtual bool step(float dt) = 0;
  // Saves the next frame as a PNG; false when it could not be drawn or written.
  virtual bool screenshot(const std::string& path, int& width, int& height) = 0;
  virtual void resize(int width, int height) = 0;
};

}  // namespace app
