#pragma once
// The Spider screen on the headless engine for benchmarks and surveys: the shipped library and
// settings, an in-memory store and the play scene with the Spider board.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/AllGameController.h"
#include "shell/DataGameManager.h"
#include "shell/GameConfig.h"
#include "shell/ShellControllers.h"
#include "spider_play/SPIGameSave.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPIInstanceScope.h"
#include "spider_play/SPIScreenRegistry.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

namespace VOK::SPIDER::bench {

inline constexpr float kFrame = 1.0f / 60.0f;

inline eng::SceneDocument Read(const std::string& path) {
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
  // A new process start: with no saved game the screen deals afresh (library deal `deal` of the
  // suit count when given), else it resumes the save.
  void Open(const SPIGameSave* save = nullptr, SPIType type = SPIType::SPIOneSuit, int deal = -1) {
    driver.reset();
    scope.reset();
    eng::Platform::useMemoryPrefs();
    io = std::make_unique<CORE::IOManager>();
    if (save) {
      io->Set(GameConfig::KEY_GAME_PLAY_SPIDER::KEY_SPI_GAME_SAVE, save->ToJson(), true);
      io->Set(GameConfig::KEY_GAME_PLAY_SPIDER::KEY_SPI_GAME_IS_SAVED, true, true);
    }
    io->Set(GameConfig::KEY_GAME_PLAY_SPIDER::KEY_SPI_TYPE_PLAYING, static_cast<int>(type), true);
    scope = std::make_unique<SPIInstanceScope>(*io);
    if (deal >= 0) scope->Deck().SetNextDeal(deal);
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


}  // namespace VOK::SPIDER::bench
