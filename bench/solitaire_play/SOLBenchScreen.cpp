/*
 * Brings up the Klondike play screen on a headless engine so that benchmarks can drive it. The
 * constructor installs what the whole process shares: the log sink, the settings and the file
 * system. Each opening then throws away the previous screen and builds store, scope and driver
 * again in that order, registers controllers and scenes, and loads the play scene.
 */
#include "SOLBenchScreen.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/AllGameController.h"
#include "shell/GameConfig.h"
#include "shell/ShellControllers.h"
#include "solitaire_play/SOLScreenRegistry.h"
#include "storage/AppSettings.h"

namespace VOK::SOLITAIRE::bench {
namespace {

eng::SceneDocument Read(const std::string& path) {
  std::ifstream file(std::string(CARDOLIA_SOURCE_DIR) + "/content/" + path);
  std::stringstream text;
  text << file.rdbuf();
  // A text that does not parse becomes an empty document instead of an error, so a wrong path
  // shows up only as a scene with nothing in it.
  return eng::parseSceneDocument(text.str()).value_or(eng::SceneDocument{});
}

}  // namespace

SOLBenchScreen::SOLBenchScreen() {
  eng::setLogSink([](std::string_view) {});
  const std::string data = std::string(CARDOLIA_SOURCE_DIR) + "/data";
  CORE::AppSettings::Install(CORE::AppSettings::Load(data + "/settings.json"));
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(data, "/tmp/cardolia-screen-bench"));
}

void SOLBenchScreen::Open(const GameSave* save, int width, int height) { _Open(save, width, height, {}); }

void SOLBenchScreen::OpenDeal(SOLRules rules, int n) {
  // Runs inside _Open once the new scope exists but before the scene loads, so the screen finds
  // the rules and the deal number already set.
  _Open(nullptr, 720, 1280, [this, rules, n] {
    scope->Data().SetRulesPlaying(rules);
    scope->Deck().SetNextDeal(n);
  });
}

// References taken from the earlier driver, such as the one Manager() returns, are dead after this
// call.
void SOLBenchScreen::_Open(const GameSave* save, int width, int height, const std::function<void()>& beforeScreen) {
  using Key = GameConfig::KEY_GAME_PLAY_SOLITAIRE;
  // Tears down in reverse order of construction: the driver runs on top of the scope, and the
  // scope was built on the store that is replaced below.
  driver.reset();
  scope.reset();
  eng::Platform::useMemoryPrefs();
  io = std::make_unique<CORE::IOManager>();
  io->Set(Key::KEY_SOL_FIRST_TIME_TO_PLAY, false, true);
  // The save goes into the store before the scope is built on it, so the screen can resume from
  // it.
  if (save) {
    io->Set(Key::KEY_SOL_DATA_GAME_SAVE, save->ToJson(), true);
    io->Set(Key::KEY_SOL_GAME_SAVED, true, true);
  }
  scope = std::make_unique<SOLInstanceScope>(*io);
  if (beforeScreen) beforeScreen();
  driver = std::make_unique<eng::HeadlessDriver>(width, height);
  eng::Engine& engine = driver->engine();
  // Controllers and scenes are registered before loadScene so that the play scene can find them by
  // name.
  SOLScreenRegistry::Register(engine.controllers());
  ShellControllers::Register(engine.controllers());
  engine.controllers().add<AllGameController>("AllGameController");
  engine.scenes().add("GamePlay", Read("gameplay/scenes/GamePlay.json"));
  engine.scenes().add("Solitaire", Read("gameplay/templates/Solitaire.json"));
  for (const char* popup : {"ExitPopup", "SettingPopup", "ThemePopup", "RatingPopup"})
    engine.scenes().add(popup, Read(std::string("dupplicate/scenes/") + popup + ".json"));
  engine.loadScene("GamePlay");
  driver->step(kFrame);
  driver->step(kFrame);
}

}  // namespace VOK::SOLITAIRE::bench
