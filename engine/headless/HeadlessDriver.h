#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/ports/FakeHttpClient.h"
#include "engine/ports/HeadlessAudio.h"
#include "engine/ports/HeadlessDevice.h"
#include "engine/ports/HeadlessRenderer.h"
#include "engine/ports/ManualClock.h"

namespace eng {

// An engine on the headless ports with a virtual clock, for scene tests: advance time frame by
// frame, inject taps, drags and the back key, and read what was drawn, played and requested.
//   HeadlessDriver driver;
//   driver.engine().loadScene("menu");
//   driver.advance(3.0);
//   driver.tap(*driver.engine().find("Canvas/Play"));
class HeadlessDriver {
 public:
  explicit HeadlessDriver(int screenWidth = 720, int screenHeight = 1280, std::uint32_t seed = 1);

  Engine& engine() { return *engine_; }
  HeadlessRenderer& renderer() { return *renderer_; }
  HeadlessAudio& audio() { return *audio_; }
  FakeHttpClient& http() { return *http_; }
  HeadlessDevice& device() { return *device_; }
  ManualClock& clock() { return *clock_; }

  // Runs one frame of dt seconds (and moves the virtual clock with it).
  void step(float dt);
  // Runs frames of frameTime until `seconds` have passed in real time.
  void advance(double seconds, float frameTime = 1.0f / 60.0f);
  // Frames in which no time passes, with short real pauses, until done() holds: for answers of
  // worker threads, which run in real time while the virtual clock stands still. False when
  // `patience` of real time went by first (a bound against hangs, not a timing check).
  bool holdUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = std::chrono::minutes(2));

  // Input, each followed by one frame so that the events are handled.
  void tapScreen(Vec2 screen);
  void tap(const SceneObject& object);
  // Down at the object, moves in `steps` frames to the world point, up there.
  void drag(const SceneObject& object, Vec2 worldTarget, int steps = 10);
  void dragScreen(Vec2 from, Vec2 to, int steps = 10);
  void pressBack();
  void resize(int width, int height);

  Vec2 screenOf(const SceneObject& object) const;

 private:
  HeadlessRenderer* renderer_;
  HeadlessAudio* audio_;
  FakeHttpClient* http_;
  HeadlessDevice* device_;
  ManualClock* clock_;
  std::unique_ptr<Engine> engine_;
  float frameTime_ = 1.0f / 60.0f;
};

}  // namespace eng
