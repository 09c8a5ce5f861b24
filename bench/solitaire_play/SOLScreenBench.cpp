#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/AllGameController.h"
#include "shell/GameConfig.h"
#include "shell/ShellControllers.h"
#include "solitaire_play/GameSave.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLInstanceScope.h"
#include "solitaire_play/SOLScreenRegistry.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

namespace {

using namespace VOK::SOLITAIRE;
constexpr float kFrame = 1.0f / 60.0f;

eng::SceneDocument Read(const std::string& path) {
  std::ifstream file(std::string(CARDOLIA_SOURCE_DIR) + "/content/gameplay/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return eng::parseSceneDocument(text.str()).value_or(eng::SceneDocument{});
}

// The shipped library and settings, an in-memory store and the play scene with the Klondike board.
struct Screen {
  std::unique_ptr<VOK::CORE::IOManager> io;
  std::unique_ptr<SOLInstanceScope> scope;
  std::unique_ptr<eng::HeadlessDriver> driver;

  Screen() {
    eng::setLogSink([](std::string_view) {});
    const std::string data = std::string(CARDOLIA_SOURCE_DIR) + "/data";
    VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Load(data + "/settings.json"));
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(data, "/tmp/cardolia-screen-bench"));
  }
  // A new process start: with no saved game the screen deals afresh, else it resumes the save.
  void Open(const GameSave* save = nullptr) {
    using Key = VOK::GameConfig::KEY_GAME_PLAY_SOLITAIRE;
    driver.reset();
    scope.reset();
    eng::Platform::useMemoryPrefs();
    io = std::make_unique<VOK::CORE::IOManager>();
    io->Set(Key::KEY_SOL_FIRST_TIME_TO_PLAY, false, true);
    if (save) {
      io->Set(Key::KEY_SOL_DATA_GAME_SAVE, save->ToJson(), true);
      io->Set(Key::KEY_SOL_GAME_SAVED, true, true);
    }
    scope = std::make_unique<SOLInstanceScope>(*io);
    driver = std::make_unique<eng::HeadlessDriver>(720, 1280);
    eng::Engine& engine = driver->engine();
    SOLScreenRegistry::Register(engine.controllers());
    VOK::ShellControllers::Register(engine.controllers());
    engine.controllers().add<VOK::AllGameController>("AllGameController");
    engine.scenes().add("GamePlay", Read("scenes/GamePlay.json"));
    engine.scenes().add("Solitaire", Read("templates/Solitaire.json"));
    engine.loadScene("GamePlay");
    driver->step(kFrame);
    driver->step(kFrame);
  }
  SOLGamePlayManager& Manager() const { return *driver->engine().findComponent<SOLGamePlayManager>(); }
};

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
