#include "shell/LeaderBoardPopup.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/LeaderBoardService.h"

namespace VOK {

LeaderBoardPopup::LeaderBoardPopup(const nlohmann::json& params)
    : PopupBase(params),
      _panelPath(params.value("panel", std::string("Window/Panel"))),
      _tryAgainPath(params.value("tryAgain", std::string("Window/Panel/TryAgain"))),
      _closePath(params.value("close", std::string("Window/Panel/Close"))) {}

void LeaderBoardPopup::awake() {
  PopupBase::awake();
  _popup = Part(_panelPath);
  if (_popup) _popup->setLocalScale(0.0f);
  Bind(_tryAgainPath, [this] { TryAgain(); });
  Bind(_closePath, [this] { Show(false); });
}

void LeaderBoardPopup::Show(bool value) {
  Click();
  if (value && _popup) _popup->setLocalScale(1.0f);
  PopupBase::Show(value);
}

void LeaderBoardPopup::TryAgain() {
  LeaderBoardService* service = LeaderBoardService::Current();
  if (!service) {
    eng::log("No leaderboard service");
    SignInFailed();
    return;
  }
  if (service->IsSignedIn()) {
    service->ShowLeaderBoards();
    return;
  }
  eng::ObjectRef self = object().ref();
  service->SignIn([self, this, service](bool success) {
    if (!self || destroyed()) return;
    if (success) service->ShowLeaderBoards();
    else SignInFailed();
  });
}

// The popup is normally still open here; showing it again would count it twice in the list of
// open popups, and one close would then leave a stale entry that silences the back key.
void LeaderBoardPopup::SignInFailed() {
  if (IsHidden()) Show(true);
}

}  // namespace VOK
