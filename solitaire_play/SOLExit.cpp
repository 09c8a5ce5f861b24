#include "solitaire_play/SOLExit.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "shell/FlashPage.h"
#include "shell/PopupManager.h"
#include "solitaire_play/SOLScreenLookup.h"

namespace VOK::SOLITAIRE {

SOLExit::SOLExit(const nlohmann::json& params)
    : ExitPopupBase(params), _yesPath(params.value("yes", std::string("Window/Panel/Yes"))) {}

void SOLExit::awake() {
  ExitPopupBase::awake();
  Bind(_yesPath, [this] { Exit(); });
  if (SOLGamePlayManager* manager = FindPlayManager(engine(), "SOLExit"))
    manager->Hooks.ShowExit = [this] { Show(true); };
}

// A solution replay runs the screen fast; the menu gets normal speed back.
void SOLExit::Exit() {
  Click();
  engine().time().setTimeScale(1.0f);
  if (PopupManager* popups = PopupManager::Instance()) popups->ClearAllPopupShowing();
  if (FlashPage::SceneMenu.empty()) {
    eng::log("SOLExit: no menu scene to go back to");
    return;
  }
  engine().loadScene(FlashPage::SceneMenu);
}

}  // namespace VOK::SOLITAIRE
