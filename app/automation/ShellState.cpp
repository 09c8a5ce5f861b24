/*
 * Registers a "shell" section with StateDump, whose callback reads the game and scene names at the
 * time of each dump, so later changes show without another install().
 */
#include "app/automation/ShellState.h"

#include "app/automation/StateDump.h"
#include "shell/DataGameManager.h"
#include "shell/FlashPage.h"

namespace app {
namespace {

const char* gameName(VOK::Game game) {
  switch (game) {
    case VOK::Game::SOLITAIRE: return "SOLITAIRE";
    case VOK::Game::SPIDER: return "SPIDER";
    case VOK::Game::FREECELL: return "FREECELL";
  }
  // Reached for a value outside the listed games; "gameIndex" still shows its number.
  return "";
}

}  // namespace

void ShellState::install() {
  StateDump::addSection("shell", [] {
    const VOK::Game game = VOK::DataGameManager::Instance().GetGame();
    return nlohmann::json{{"sceneMenu", VOK::FlashPage::SceneMenu},
                          {"scenePlay", VOK::FlashPage::ScenePlay},
                          {"loadError", VOK::FlashPage::LoadError()},
                          {"game", gameName(game)},
                          {"gameIndex", static_cast<int>(game)}};
  });
}

}  // namespace app
