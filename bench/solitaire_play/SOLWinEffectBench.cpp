#include <benchmark/benchmark.h>

#include "SOLBenchScreen.h"
#include "engine/tween/TweenManager.h"
#include "solitaire_play/GameSave.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLWinEffect.h"

namespace {

using namespace VOK::SOLITAIRE;
using bench::kFrame;

// Every foundation holds ace to queen of its suit and each king lies alone in a column.
GameSave NearWin() {
  GameSave save;
  const int aceToQueen[] = {11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // rank codes, ace low
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank : aceToQueen) {
      save.CardComplete[static_cast<std::size_t>(suit)].lIndex.push_back(4 * rank + suit);
      save.CardFlip[static_cast<std::size_t>(4 * rank + suit)] = true;
    }
    save.CardPlaying[static_cast<std::size_t>(suit)].lIndex.push_back(4 * 10 + suit);
    save.CardFlip[static_cast<std::size_t>(4 * 10 + suit)] = true;
  }
  return save;
}

// Opens the near-won board and plays the four kings home; the celebration of the effect starts.
void Win(bench::SOLBenchScreen& screen, const GameSave& save, SOLEffect effect, int width, int height) {
  screen.Open(&save, width, height);
  screen.driver->advance(1.0);
  SOLGamePlayManager& manager = screen.Manager();
  auto start = manager.Hooks.StartWinEffect;
  manager.Hooks.StartWinEffect = [start, effect](SOLEffect, int score) { start(effect, score); };
  manager.Hooks.ShowWin = [](const std::string&, int) {};
  for (int column = 0; column < 4; ++column) {
    screen.driver->tap(*manager.GetLastObjectInCardStay(static_cast<SOLColumnStay>(column)));
    screen.driver->advance(0.5);
  }
}

// One frame of the win celebration: 52 clones flying under tweens, one routine per card. The
// celebration lasts 52 x 0.08 s + 6 s; the board is won again whenever it has ended.
void BM_FrameDuringWinCelebration(benchmark::State& state) {
  const auto effect = static_cast<SOLEffect>(state.range(0));
  const bool landscape = state.range(1) != 0;
  const int width = landscape ? 1280 : 720, height = landscape ? 720 : 1280;
  const GameSave save = NearWin();
  bench::SOLBenchScreen screen;
  Win(screen, save, effect, width, height);
  const int frames = static_cast<int>((SOLWinEffect::kCardCount * SOLWinEffect::kCardGap +
                                       SOLWinEffect::timeEachObject) / kFrame);
  int frame = 0;
  std::size_t tweens = 0;
  for (auto _ : state) {
    if (frame == frames) {
      state.PauseTiming();
      Win(screen, save, effect, width, height);
      frame = 0;
      state.ResumeTiming();
    }
    screen.driver->step(kFrame);
    if (++frame == frames / 2) tweens = screen.driver->engine().tweens().count();
  }
  state.counters["tweens_mid_flight"] = static_cast<double>(tweens);
}
BENCHMARK(BM_FrameDuringWinCelebration)
    ->ArgNames({"effect", "landscape"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}});

}  // namespace
