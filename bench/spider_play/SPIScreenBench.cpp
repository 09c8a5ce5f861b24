#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/AllGameController.h"
#include "shell/DataGameManager.h"
#include "shell/GameConfig.h"
#include "shell/ShellControllers.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPIInstanceScope.h"
#include "spider_play/SPIScreenRegistry.h"
#include "spider_play/SPIWinEffect.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

namespace {

using namespace VOK;
using namespace VOK::SPIDER;
using Key = GameConfig::KEY_GAME_PLAY_SPIDER;
constexpr float kFrame = 1.0f / 60.0f;

eng::SceneDocument Read(const std::string& path) {
  std::ifstream file(std::string(CARDOLIA_SOURCE_DIR) + "/content/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return eng::parseSceneDocument(text.str()).value_or(eng::SceneDocument{});
}

// The shipped library and settings, an in-memory store and the play scene with the Spider board.
struct Screen {
  std::unique_ptr<CORE::IOManager> io;
  std::unique_ptr<SPIInstanceScope> scope;
  std::unique_ptr<eng::HeadlessDriver> driver;

  Screen() {
    eng::setLogSink([](std::string_view) {});
    const std::string data = std::string(CARDOLIA_SOURCE_DIR) + "/data";
    CORE::AppSettings::Install(CORE::AppSettings::Load(data + "/settings.json"));
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(data, "/tmp/cardolia-spider-bench"));
    DataGameManager::Instance().SetGame(Game::SPIDER);
  }
  // A new process start: with no saved game the screen deals afresh, else it resumes the save.
  void Open(const SPIGameSave* save = nullptr) {
    driver.reset();
    scope.reset();
    eng::Platform::useMemoryPrefs();
    io = std::make_unique<CORE::IOManager>();
    if (save) {
      io->Set(Key::KEY_SPI_GAME_SAVE, save->ToJson(), true);
      io->Set(Key::KEY_SPI_GAME_IS_SAVED, true, true);
    }
    scope = std::make_unique<SPIInstanceScope>(*io);
    driver = std::make_unique<eng::HeadlessDriver>(720, 1280);
    eng::Engine& engine = driver->engine();
    SPIScreenRegistry::Register(engine.controllers());
    ShellControllers::Register(engine.controllers());
    engine.controllers().add<AllGameController>("AllGameController");
    engine.scenes().add("GamePlay", Read("gameplay/scenes/GamePlay.json"));
    engine.scenes().add("Spider", Read("gameplay/templates/Spider.json"));
    for (const char* popup : {"ExitPopup", "SettingPopup", "ThemePopup", "RatingPopup"})
      engine.scenes().add(popup, Read(std::string("dupplicate/scenes/") + popup + ".json"));
    engine.loadScene("GamePlay");
    driver->step(kFrame);
    driver->step(kFrame);
  }
  SPIGamePlayManagerUI& UI() const { return *driver->engine().findComponent<SPIGamePlayManagerUI>(); }
  void Tap(const eng::SceneObject& obj) {
    const eng::Rect rect = obj.worldRect();
    driver->tapScreen(driver->engine().view().worldToScreen({rect.center().x, rect.max().y - 0.08f}));
  }
};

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
