#include <benchmark/benchmark.h>

#include <algorithm>

#include "SOLBenchScreen.h"
#include "solitaire_play/GameSave.h"
#include "solitaire_play/SOLGamePlayManager.h"

namespace {

using namespace VOK::SOLITAIRE;
using bench::kFrame;
using Screen = bench::SOLBenchScreen;

// One frame while the 28 cards fly out of the stock (the deal takes about 90 frames).
void BM_FrameWhileDealing(benchmark::State& state) {
  Screen screen;
  int frame = 0;
  screen.Open();
  for (auto _ : state) {
    if (frame == 90) {
      state.PauseTiming();
      screen.Open();
      frame = 0;
      state.ResumeTiming();
    }
    screen.driver->step(kFrame);
    ++frame;
  }
}
BENCHMARK(BM_FrameWhileDealing);

// A saved game whose first column holds a whole run, King of spades to Ace of spades in
// alternating colours; every other card waits in the stock.
GameSave LongRun() {
  GameSave save;
  const int ranks[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 12, 11};  // King down to Ace by card index rank
  for (int i = 0; i < 13; ++i) {
    const int index = 4 * ranks[i] + (i % 2 == 0 ? 0 : 3);
    save.CardPlaying[0].lIndex.push_back(index);
    save.CardFlip[static_cast<std::size_t>(index)] = true;
  }
  for (int index = 0; index < 52; ++index) {
    const auto& run = save.CardPlaying[0].lIndex;
    if (std::find(run.begin(), run.end(), index) == run.end()) save.CardInDeck.push_back(index);
  }
  return save;
}

// One frame of a drag: the pointer moves and the lifted run of 13 cards follows it.
void BM_FrameWhileDragging(benchmark::State& state) {
  Screen screen;
  const GameSave save = LongRun();
  screen.Open(&save);
  screen.driver->advance(1.0);
  SOLGamePlayManager& manager = screen.Manager();
  eng::SceneObject* card = manager.CardStay[0].front();
  eng::View& view = screen.driver->engine().view();
  const eng::Vec2 press = view.worldToScreen(card->worldPosition() + eng::Vec2{0.0f, card->worldRect().height * 0.45f});
  screen.driver->engine().input().pointerDown(press);
  screen.driver->step(kFrame);
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 300.0f ? 0.0f : x + 7.0f;
    screen.driver->engine().input().pointerMove(press + eng::Vec2{-x, x * 0.5f});
    screen.driver->step(kFrame);
  }
  state.counters["lifted"] = static_cast<double>(manager.GetCardMoving().size());
}
BENCHMARK(BM_FrameWhileDragging);

}  // namespace
