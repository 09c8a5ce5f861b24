#include "shell/LeaderBoardPopup.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/LeaderBoardService.h"

namespace VOK {

LeaderBoardPopup::LeaderBoardPopup(const nlohmann::json& params)
    : PopupBase(params), _tryAgainPath(params.value("tryAgain", std::string("Window/Panel/TryAgain"))) {}

void LeaderBoardPopup::awake() {
  PopupBase::awake();
  _popup = FindPanel();
  HidePanel(_popup);
  Bind(_tryAgainPath, [this] { TryAgain(); });
}

void LeaderBoardPopup::Show(bool value) { ShowPanel(_popup, value); }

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
