#include "play/GameExit.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "shell/FlashPage.h"
#include "shell/PopupManager.h"

namespace VOK::PLAY {

GameExit::GameExit(const nlohmann::json& params)
    : ExitPopupBase(params), _yesPath(params.value("yes", std::string("Window/Panel/Yes"))) {}

void GameExit::awake() {
  ExitPopupBase::awake();
  Bind(_yesPath, [this] { Exit(); });
  Hook();
}

// A solution replay runs the screen fast; the menu gets normal speed back.
void GameExit::Exit() {
  Click();
  engine().time().setTimeScale(1.0f);
  if (PopupManager* popups = PopupManager::Instance()) popups->ClearAllPopupShowing();
  if (FlashPage::SceneMenu.empty()) {
    eng::log("GameExit: no menu scene to go back to");
    return;
  }
  engine().loadScene(FlashPage::SceneMenu);
}

}  // namespace VOK::PLAY
