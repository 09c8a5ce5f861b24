#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "CardTable.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

// A frame of the card table drawn by SDL under the offscreen driver (software rasterising, so
// this measures the CPU cost of filling a 720 x 1280 frame as well).
void BM_SdlOffscreenFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::sdl::SdlConfig config;
  config.vsync = false;
  eng::sdl::SdlApp app(config);
  if (!app.ok()) {
    state.SkipWithError("SDL could not start");
    return;
  }
  std::vector<std::uint8_t> pixels(250 * 350 * 4, 200);
  for (const char* name : {"background", "placeholder", "highlight", "glow"})
    app.renderer().addSpriteRgba(name, 250, 350, pixels.data());
  for (int i = 0; i < 52; ++i) app.renderer().addSpriteRgba("card_" + std::to_string(i), 250, 350, pixels.data());
  buildCardTable(app.engine());
  for (int i = 0; i < 60; ++i) app.step(1.0f / 60.0f);
  for (auto _ : state) app.step(1.0f / 60.0f);
}
BENCHMARK(BM_SdlOffscreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
