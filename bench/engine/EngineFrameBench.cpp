#include <benchmark/benchmark.h>

#include "CardTable.h"
#include "engine/headless/HeadlessDriver.h"

namespace {

// One whole frame (input, updates, routines, tweens, sweep, draw to the recording renderer) with
// 104 cards moving under tweens.
void BM_FrameWith104TweenedCards(benchmark::State& state) {
  eng::HeadlessDriver driver;
  buildCardTable(driver.engine());
  driver.advance(1.0);
  for (auto _ : state) {
    driver.engine().frame(1.0f / 60.0f);
  }
  state.counters["tweens"] = static_cast<double>(driver.engine().tweens().count());
  state.counters["draws"] = static_cast<double>(driver.renderer().frame().size());
}
BENCHMARK(BM_FrameWith104TweenedCards)->Unit(benchmark::kMicrosecond);

// The same frame with a drag in progress: every move event hit-tests the table.
void BM_FrameWithDrag(benchmark::State& state) {
  eng::HeadlessDriver driver;
  buildCardTable(driver.engine());
  driver.advance(1.0);
  eng::Input& input = driver.engine().input();
  input.pointerDown({300, 400});
  float x = 300;
  for (auto _ : state) {
    x = x > 600 ? 300 : x + 3;
    input.pointerMove({x, 400});
    driver.engine().frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_FrameWithDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
