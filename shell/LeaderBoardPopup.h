#pragma once
#include <string>

#include "shell/PopupBase.h"

namespace VOK {

// Shown when signing in to the leaderboards failed; its "try again" button repeats the sign-in.
// Param "tryAgain": its button (default "Window/Panel/TryAgain").
class LeaderBoardPopup : public PopupBase {
 public:
  LeaderBoardPopup() : LeaderBoardPopup(nlohmann::json::object()) {}
  explicit LeaderBoardPopup(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool value) override;
  // Opens the leaderboards, signing in first if needed; the popup stays open in every case.
  void TryAgain();

 protected:
  void awake() override;

  eng::SceneObject* _popup = nullptr;

 private:
  void SignInFailed();

  std::string _tryAgainPath;
};

}  // namespace VOK
