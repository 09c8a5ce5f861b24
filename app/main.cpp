// cardolia: the game in a window, or driven line by line with --automation (see README.md).
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/automation/AutomationSession.h"
#include "app/automation/ShellState.h"
#include "app/launch/AppOptions.h"
#include "app/launch/Startup.h"
#include "app/sdl/SdlHost.h"
#include "app/sdl/SpriteUploader.h"
#include "engine/content/AssetStore.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlApp.h"
#include "shell/FlashPage.h"

namespace {

// Exit status when the content packages could not be loaded (the splash showed why).
constexpr int kContentFailed = 3;

eng::sdl::SdlConfig windowConfig(const app::AppOptions& options) {
  eng::sdl::SdlConfig config;
  config.width = options.width;
  config.height = options.height;
  // Frames follow the virtual clock in automation mode, so nothing waits for the display.
  config.vsync = !options.automation;
  config.spriteFolder = options.dataFolder + "/sprites";
  return config;
}

}  // namespace

int main(int argc, char** argv) {
  const auto processStart = app::AutomationSession::Clock::now();
  const auto options = app::AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc), argv[0]);
  if (!options.error.empty()) {
    std::cerr << "cardolia: " << options.error << "\n" << app::AppOptions::usage();
    return 2;
  }
  if (options.help || options.version) {
    std::cout << (options.help ? app::AppOptions::usage() : app::AppOptions::versionLine());
    return 0;
  }
  if (!app::Startup::installPlatform(options)) return 1;
  eng::AssetStore::install(std::make_shared<eng::AssetStore>());

  eng::sdl::SdlApp sdl(windowConfig(options), std::make_unique<eng::CurlHttpClient>());
  if (!sdl.ok()) return 1;
  app::SpriteUploader sprites(sdl.renderer(), eng::AssetStore::current());
  if (!app::Startup::startEngine(sdl.engine())) return 1;

  int status = 0;
  if (options.automation) {
    app::ShellState::install();
    app::SdlHost host(sdl);
    app::AutomationSession session(host, processStart);
    session.run(std::cin, std::cout);
  } else {
    status = sdl.run();
  }
  eng::Platform::prefs().waitIdle();  // the last saves reach the disk before the process ends
  return VOK::FlashPage::LoadError().empty() ? status : kContentFailed;
}
