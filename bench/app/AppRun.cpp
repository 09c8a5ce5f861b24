/*
 * Starts the app's engine inside the current process and steps it by hand, through either an SDL
 * app or a headless driver. The constructor sets up the platform and one of the two drivers, then
 * starts the engine on it; ok() turns true only if all of that succeeds. After that, step moves
 * one frame, and advance, toMenu and showMovingCards are built on it. The destructor takes the
 * drivers down before it deletes the run's writable folder.
 */
#include "AppRun.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/launch/AppOptions.h"
#include "app/launch/Startup.h"
#include "app/sdl/SpriteUploader.h"
#include "engine/content/AssetStore.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlApp.h"
#include "shell/FlashPage.h"

namespace {

constexpr const char* kSuits[] = {"spade", "club", "diamond", "heart"};
constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Starts three tweens of equal length and calls itself again when the move completes, so the
// motion has no end. The callback holds references, so the engine, the card and the generator must
// all outlive the tweens.
void wander(eng::Engine& engine, eng::SceneObject& card, std::mt19937& random) {
  std::uniform_real_distribution<float> x(-3.2f, 3.2f), y(-5.8f, 5.8f), turn(-30.0f, 30.0f), size(0.8f, 1.2f);
  engine.tweens().scale(card, {size(random), size(random)}, 0.7f);
  engine.tweens().rotate(card, {0.0f, 0.0f, turn(random)}, 0.7f);
  engine.tweens().moveWorld(card, {x(random), y(random)}, 0.7f).onComplete([&engine, &card, &random] {
    wander(engine, card, random);
  });
}

}  // namespace

AppRun::AppRun(bool sdl) {
  // The process id keeps benchmark processes running side by side out of each other's folder.
  writable_ = (std::filesystem::temp_directory_path() / ("cardolia_bench_" + std::to_string(::getpid()))).string();
  app::AppOptions options;
  options.dataFolder = std::string(CARDOLIA_BINARY_DIR) + "/app/data";
  options.writableFolder = writable_;
  VOK::FlashPage::ResetRun();
  eng::AssetStore::install(std::make_shared<eng::AssetStore>());
  if (!app::Startup::installPlatform(options)) return;
  if (sdl) {
    // The last argument 0 keeps a value already set in the environment. Both variables must be in
    // place before SdlApp is constructed.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::sdl::SdlConfig config;
    config.vsync = false;
    sdl_ = std::make_unique<eng::sdl::SdlApp>(config);
    if (!sdl_->ok()) return;
    // Frame figures are of whole frames: a frame redrawn in part from the kept copy (OpenGL)
    // costs what changed, which idle_cost.py measures in the real loop.
    sdl_->renderer().setKeepFrames(false);
    sprites_ = std::make_unique<app::SpriteUploader>(sdl_->renderer(), eng::AssetStore::current());
  } else {
    headless_ = std::make_unique<eng::HeadlessDriver>(720, 1280);
  }
  ok_ = app::Startup::startEngine(engine());
}

AppRun::~AppRun() {
  // The uploader was built on the renderer of sdl_, so it goes first.
  sprites_.reset();
  sdl_.reset();
  headless_.reset();
  eng::Platform::useMemoryPrefs();
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(writable_, ec);
}

// If installPlatform failed there is no driver to dereference, so check ok() before calling this.
eng::Engine& AppRun::engine() { return sdl_ ? sdl_->engine() : headless_->engine(); }

void AppRun::step(float dt) {
  if (sdl_) {
    sdl_->step(dt);
  } else {
    headless_->step(dt);
  }
}

void AppRun::advance(double seconds, float frame) {
  // Runs whole frames, so it can pass the requested time: 3.1 s in frames of 0.25 s takes 13
  // steps, or 3.25 s.
  for (double done = 0.0; done < seconds; done += frame) step(frame);
}

bool AppRun::toMenu() {
  advance(3.1, 0.25f);
  advance(1.5, 0.1f);
  return !VOK::FlashPage::SceneMenu.empty() && engine().sceneName() == VOK::FlashPage::SceneMenu;
}

void AppRun::showMovingCards() {
  engine().scenes().add("MovingCards", [](eng::Engine& engine) {
    // Static because the tween callbacks keep using it after this builder has returned.
    static std::mt19937 random(7);
    eng::SceneObject& table = engine.createObject("Table");
    table.setCanvas(true);
    eng::SceneObject& felt = table.createChild("Felt");
    felt.setSprite("background_0");
    felt.setSize({1800.0f, 1800.0f});
    for (int i = 0; i < 104; ++i) {
      eng::SceneObject& card = engine.createObject("Card" + std::to_string(i));
      // Ranks cycle fastest: card 17 has rank index 4 and suit index 1, giving face_5_club. Cards
      // 52 to 103 repeat the first 52.
      card.setSprite(std::string("face_") + kRanks[i % 13] + "_" + kSuits[(i / 13) % 4]);
      card.setSize({1.25f, 1.75f});
      card.setDrawOrder(10 + i);
      card.setHitTest(true);
      card.addButton();
      wander(engine, card, random);
    }
  });
  engine().loadScene("MovingCards");
  advance(0.5);
}
