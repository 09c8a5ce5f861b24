#include <benchmark/benchmark.h>

#include "AppRun.h"
#include "app/automation/ProcessStats.h"

namespace {

void reportMemory(benchmark::State& state) {
  state.counters["rss_MB"] = static_cast<double>(app::ProcessStats::residentKb()) / 1024.0;
}

// A frame of the menu scene built from the shipped packages (arg 0: headless, 1: SDL offscreen).
void BM_MenuFrame(benchmark::State& state) {
  AppRun run(state.range(0) != 0);
  if (!run.ok() || !run.toMenu()) {
    state.SkipWithError("the app did not reach the menu");
    return;
  }
  for (auto _ : state) run.step(1.0f / 60.0f);
  reportMemory(state);
}
BENCHMARK(BM_MenuFrame)->ArgName("sdl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A frame of 104 face-up cards from the shared package, all moving, turning and scaling.
void BM_MovingCardsFrame(benchmark::State& state) {
  AppRun run(state.range(0) != 0);
  if (!run.ok()) {
    state.SkipWithError("the app did not start");
    return;
  }
  run.advance(0.1);
  run.showMovingCards();
  for (auto _ : state) run.step(1.0f / 60.0f);
  reportMemory(state);
}
BENCHMARK(BM_MovingCardsFrame)->ArgName("sdl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
