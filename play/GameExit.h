#pragma once
#include <string>

#include "shell/ExitPopupBase.h"

namespace VOK::PLAY {

// A game screen's exit popup, opened by the back key when no popup is open: its "yes" button
// (param "yes", default "Window/Panel/Yes") leaves to the main menu at normal speed.
class GameExit : public ExitPopupBase {
 public:
  GameExit() : GameExit(nlohmann::json::object()) {}
  explicit GameExit(const nlohmann::json& params);

  void Exit();

 protected:
  void awake() override;
  // Lets the game's play controller open the popup; called at the end of awake.
  virtual void Hook() {}

 private:
  std::string _yesPath;
};

}  // namespace VOK::PLAY
