#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Engine.h"
#include "engine/ports/HttpClient.h"

namespace cardolia_test {

// Runs step() as a frame loop would until done() holds; false when it never did within
// maxFrames frames (a bound against hangs, not a timing check).
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done, int maxFrames = 3000) {
  for (int i = 0; i < maxFrames; ++i) {
    step();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

inline bool PumpUntil(eng::HttpClient& http, const std::function<bool()>& done) {
  return PumpUntil([&http] { http.poll(); }, done);
}

inline bool PumpUntil(eng::Engine& engine, const std::function<bool()>& done) {
  return PumpUntil([&engine] { engine.frame(1.0f / 60.0f); }, done);
}

}  // namespace cardolia_test
