/*
 * Builds an engine on headless ports and drives it frame by frame. Every time step and input goes
 * through step(), which moves the manual clock and then runs one engine frame. Input helpers use
 * the frame length last given to advance(), or 1/60 s before that.
 */
#include "engine/headless/HeadlessDriver.h"

#include <algorithm>
#include <thread>

#include "engine/ports/SeededRandom.h"

namespace eng {

HeadlessDriver::HeadlessDriver(int screenWidth, int screenHeight, std::uint32_t seed) {
  EnginePorts ports;
  auto renderer = std::make_unique<HeadlessRenderer>();
  auto audio = std::make_unique<HeadlessAudio>();
  auto http = std::make_unique<FakeHttpClient>();
  auto device = std::make_unique<HeadlessDevice>();
  auto clock = std::make_unique<ManualClock>();
  // The raw pointers are taken before ownership moves into the engine. They stay usable as long as
  // engine_ keeps its ports.
  renderer_ = renderer.get();
  audio_ = audio.get();
  http_ = http.get();
  device_ = device.get();
  clock_ = clock.get();
  ports.renderer = std::move(renderer);
  ports.audio = std::move(audio);
  ports.http = std::move(http);
  ports.device = std::move(device);
  ports.clock = std::move(clock);
  ports.random = std::make_unique<SeededRandom>(seed);
  engine_ = std::make_unique<Engine>(std::move(ports));
  engine_->setScreenSize(screenWidth, screenHeight);
}

void HeadlessDriver::step(float dt) {
  // The clock moves first, so code that runs in the frame already reads the new time.
  clock_->advance(dt);
  engine_->frame(dt);
}

bool HeadlessDriver::holdUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  // The condition is tested before the first frame, so nothing runs when it already holds.
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    step(0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void HeadlessDriver::advance(double seconds, float frameTime) {
  frameTime_ = frameTime > 0.0f ? frameTime : 1.0f / 60.0f;
  double left = seconds;
  // The last frame is shortened to fit: 0.05 s at 0.02 per frame gives 0.02, 0.02 and 0.01. The
  // tolerance stops rounding leftovers from causing one more tiny frame.
  while (left > 1e-9) {
    const float dt = static_cast<float>(std::min<double>(left, frameTime_));
    step(dt);
    left -= dt;
  }
}

Vec2 HeadlessDriver::screenOf(const SceneObject& object) const {
  return engine_->view().worldToScreen(object.worldPosition());
}

void HeadlessDriver::tapScreen(Vec2 screen) {
  // Down and up both reach the input before the same frame runs.
  engine_->input().pointerDown(screen);
  engine_->input().pointerUp(screen);
  step(frameTime_);
}

void HeadlessDriver::tap(const SceneObject& object) { tapScreen(screenOf(object)); }

void HeadlessDriver::dragScreen(Vec2 from, Vec2 to, int steps) {
  steps = std::max(steps, 1);
  engine_->input().pointerDown(from);
  step(frameTime_);
  // The last move lands exactly on the target: 4 steps from x 0 to 100 give 25, 50, 75 and 100.
  // With the frames for down and up, a drag takes steps + 2 frames.
  for (int i = 1; i <= steps; ++i) {
    engine_->input().pointerMove(Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    step(frameTime_);
  }
  engine_->input().pointerUp(to);
  step(frameTime_);
}

void HeadlessDriver::drag(const SceneObject& object, Vec2 worldTarget, int steps) {
  // Both points are converted before the drag begins, so a view that moves during it does not
  // shift the path.
  dragScreen(screenOf(object), engine_->view().worldToScreen(worldTarget), steps);
}

void HeadlessDriver::pressBack() {
  engine_->input().pressBack();
  step(frameTime_);
}

void HeadlessDriver::resize(int width, int height) {
  engine_->setScreenSize(width, height);
  step(frameTime_);
}

}  // namespace eng
