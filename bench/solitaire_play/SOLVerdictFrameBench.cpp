#include <benchmark/benchmark.h>

#include "SOLBenchScreen.h"
#include "shell/PlayerOptions.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLWinnability.h"

namespace {

using namespace VOK;
using namespace VOK::SOLITAIRE;
using bench::kFrame;

// The game thread's CPU time for one frame of a library deal with the winnability dot off (no
// worker at all) and on (the worker deciding on its own thread: frames run much faster than the
// worker answers, so a question runs throughout). Args: 0 off and 1 on with the stock pressed
// every 20 frames (each press read and asked about), 2 off and 3 on with the board left alone.
// The "busy" counter is the share of frames during which a question ran.
void BM_FrameWithWorker(benchmark::State& state) {
  const bool on = state.range(0) % 2 != 0;
  const bool press = state.range(0) < 2;
  bench::SOLBenchScreen screen;
  screen.OpenDeal(SOLRules::ThreeCard, 7);
  PlayerOptions::Set(PlayerOption::SolWinnability, on);
  screen.driver->advance(3.0);
  SOLDeckUIManager* deckUI = screen.Manager().GetDeckUIManager();
  const SOLWinnability* judge = screen.driver->engine().findComponent<SOLWinnability>();
  int frame = 0;
  double busy = 0;
  for (auto _ : state) {
    if (++frame % 20 == 0 && press) deckUI->DeckPress();
    screen.driver->step(kFrame);
    busy += judge->Tracker().Deciding() ? 1.0 : 0.0;
  }
  state.counters["busy"] = benchmark::Counter(busy / static_cast<double>(frame));
  PlayerOptions::Set(PlayerOption::SolWinnability, true);
}
BENCHMARK(BM_FrameWithWorker)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
