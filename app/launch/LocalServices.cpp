#include "app/launch/LocalServices.h"

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/services/PlatformServices.h"
#include "services/GameServiceController.h"
#include "services/GameServiceLeaderBoard.h"
#include "shell/DataGameManager.h"
#include "shell/FlashPage.h"
#include "solitaire_play/SOLDataManager.h"
#include "spider_play/SPIDataManager.h"

namespace app {
namespace {

// Klondike's data reads the deal library when it is first made, so it is not made at start-up:
// the submitter goes to it once the play scene first shows Klondike, which makes it anyway.
bool showsKlondike(const eng::Engine& engine) {
  return engine.sceneName() == VOK::FlashPage::ScenePlay &&
         VOK::DataGameManager::Instance().GetGame() == VOK::Game::SOLITAIRE;
}

// Once, at the first scene change that shows Klondike (no frame-by-frame watch while idle).
void handSubmitterToKlondike(eng::Engine& engine) {
  auto handler = std::make_shared<eng::Event<>::HandlerId>(0);
  *handler = engine.onSceneLoaded.add([&engine, handler] {
    if (!showsKlondike(engine)) return;
    VOK::SOLITAIRE::SOLDataManager::Instance().SetScoreSubmitter(&LocalServices::submitScore);
    engine.onSceneLoaded.remove(*handler);
  });
}

// Spider's data reads no library; it is made once the menu first shows (the stores are open by
// then), so that it takes the submitter and hears the menu's game choice from the first one.
void handSubmitterToSpider(eng::Engine& engine) {
  auto handler = std::make_shared<eng::Event<>::HandlerId>(0);
  *handler = engine.onSceneLoaded.add([&engine, handler] {
    if (VOK::FlashPage::SceneMenu.empty() || engine.sceneName() != VOK::FlashPage::SceneMenu) return;
    VOK::SPIDER::SPIDataManager::Instance().SetScoreSubmitter(&LocalServices::submitScore);
    engine.onSceneLoaded.remove(*handler);
  });
}

}  // namespace

void LocalServices::install(const AppOptions& options) {
  const std::string icon = options.dataFolder + "/" + kIconFile;
  eng::PlatformServices::useLocalServices(playerName(std::getenv("USER")),
                                          eng::Platform::files().exists(icon) ? icon : "");
}

void LocalServices::attach(eng::Engine& engine) {
  eng::PlatformServices::attach(engine);
  VOK::GameServiceLeaderBoard::Install();
  handSubmitterToKlondike(engine);
  handSubmitterToSpider(engine);
}

std::string LocalServices::playerName(const char* user) {
  const std::string name = user ? user : "";
  if (name.empty() || name.size() > kMaxPlayerName) return kDefaultPlayer;
  for (const char c : name) {
    if (c < 0x20 || c > 0x7e) return kDefaultPlayer;
  }
  return name;
}

void LocalServices::submitScore(VOK::Game game) {
  if (VOK::GameServiceController* service = VOK::GameServiceController::Instance()) service->SubmitScore(game);
}

}  // namespace app
