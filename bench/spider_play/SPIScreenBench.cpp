#include <benchmark/benchmark.h>

#include <memory>
#include <set>

#include "SPIBenchScreen.h"
#include "spider_play/SPIWinEffect.h"

namespace {

using namespace VOK;
using namespace VOK::SPIDER;
using VOK::SPIDER::bench::Screen;
using VOK::SPIDER::bench::kFrame;
using Key = GameConfig::KEY_GAME_PLAY_SPIDER;

// A one-suit save: column 1 holds the spades King to kingRunEnd face up, column 2 the Ace when
// asked, completeRuns runs done; the rest fill the stock (50 at most) and lie face down under
// the other columns.
SPIGameSave Save(int runLow, bool aceAlone, int completeRuns) {
  SPIGameSave save;
  std::set<int> placed;
  for (int rank = 12; rank >= runLow; --rank) {
    save.indexCardInPlaying[0].lIndex.push_back(rank);
    save.flipCard[static_cast<std::size_t>(rank)] = true;
    placed.insert(rank);
  }
  if (aceAlone) {
    save.indexCardInPlaying[1].lIndex.push_back(0);
    save.flipCard[0] = true;
    placed.insert(0);
  }
  for (int run = 0; run < completeRuns; ++run)
    for (int rank = 12; rank >= 0; --rank) {
      const int index = (7 - run) * 13 + rank;
      save.indexCardInComplete.push_back(index);
      save.flipCard[static_cast<std::size_t>(index)] = true;
      placed.insert(index);
    }
  std::size_t c = 2;
  for (int index = 0; index < 104; ++index) {
    if (placed.count(index)) continue;
    if (save.indexCardInDeck.size() < 50 && completeRuns == 0) {
      save.indexCardInDeck.push_back(index);
      continue;
    }
    save.indexCardInPlaying[c].lIndex.push_back(index);
    c = c == 9 ? 2 : c + 1;
  }
  for (std::size_t k = 2; k < 10; ++k)
    if (!save.indexCardInPlaying[k].lIndex.empty())
      save.flipCard[static_cast<std::size_t>(save.indexCardInPlaying[k].lIndex.back())] = true;
  return save;
}

// One frame while the 54 cards fly out of the stock (the deal takes about 245 frames).
void BM_FrameWhileDealing(benchmark::State& state) {
  Screen screen;
  int frame = 0;
  screen.Open();
  for (auto _ : state) {
    if (frame == 240) {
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

// One frame of a drag: the pointer moves and the lifted run of 12 cards follows it.
void BM_FrameWhileDragging12(benchmark::State& state) {
  Screen screen;
  const SPIGameSave save = Save(1, true, 0);
  screen.Open(&save);
  screen.driver->advance(1.5);
  eng::SceneObject* card = screen.UI().Model().Column(SPIColumn::_1).front();
  eng::View& view = screen.driver->engine().view();
  const eng::Rect rect = card->worldRect();
  const eng::Vec2 press = view.worldToScreen({rect.center().x, rect.max().y - 0.08f});
  screen.driver->engine().input().pointerDown(press);
  screen.driver->step(kFrame);
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 300.0f ? 0.0f : x + 7.0f;
    screen.driver->engine().input().pointerMove(press + eng::Vec2{x, x * 0.5f});
    screen.driver->step(kFrame);
  }
  state.counters["lifted"] = static_cast<double>(screen.UI().Model().GetCardMoving().size());
}
BENCHMARK(BM_FrameWhileDragging12);

// One frame while a completed run flies home (about 2.4 s after the Ace is tapped onto its run).
void BM_FrameWhileRunFlies(benchmark::State& state) {
  Screen screen;
  const SPIGameSave save = Save(1, true, 0);
  int frame = 0;
  auto restart = [&] {
    screen.Open(&save);
    screen.driver->advance(1.5);
    screen.Tap(*screen.UI().Model().GetLastCardPlay(SPIColumn::_2));
    frame = 0;
  };
  restart();
  for (auto _ : state) {
    if (frame == 145) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
    screen.driver->step(kFrame);
    ++frame;
  }
}
BENCHMARK(BM_FrameWhileRunFlies);

// One frame of the celebration: the 104 cards of the completed runs along the shapes.
void BM_FrameWhileCelebrating(benchmark::State& state) {
  Screen screen;
  const SPIGameSave save = Save(1, true, 7);
  int frame = 0;
  auto restart = [&] {
    screen.Open(&save);
    screen.driver->advance(1.5);
    screen.Tap(*screen.UI().Model().GetLastCardPlay(SPIColumn::_2));
    auto* effect = screen.driver->engine().findComponent<SPIWinEffect>();
    for (int i = 0; i < 100 && !effect->IsRunning(); ++i) screen.driver->advance(0.1);
    frame = 0;
  };
  restart();
  for (auto _ : state) {
    if (frame == 600) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
    screen.driver->step(kFrame);
    ++frame;
  }
}
BENCHMARK(BM_FrameWhileCelebrating);

// A cold resume: the data layer read, the library loaded, the scene built and the saved columns
// laid out (the frames until the board is shown).
void BM_ColdResume(benchmark::State& state) {
  Screen screen;
  const SPIGameSave save = Save(1, false, 0);
  for (auto _ : state) {
    screen.Open(&save);
    screen.driver->step(kFrame);
  }
}
BENCHMARK(BM_ColdResume)->Unit(benchmark::kMillisecond);

// The game thread's cost of saving a move: both columns written, each write the whole record,
// flushed to the preference store.
void BM_MoveSave(benchmark::State& state) {
  Screen screen;
  screen.Open();
  screen.driver->advance(6.0);
  SPIDataManager& data = screen.scope->Data();
  SPIDeckManager& deck = screen.scope->Deck();
  for (auto _ : state) {
    data.SetCardPlayingGameSave(SPIColumn::_1, deck.GetCardPlay(SPIColumn::_1));
    data.SetCardPlayingGameSave(SPIColumn::_2, deck.GetCardPlay(SPIColumn::_2));
  }
}
BENCHMARK(BM_MoveSave)->Unit(benchmark::kMicrosecond);

}  // namespace
