#pragma once
#include <string>

#include "shell/ExitPopupBase.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The Klondike screen's exit popup, opened by the back key when no popup is open: its "yes"
// button (param "yes", default "Window/Panel/Yes") leaves to the main menu.
class SOLExit : public ExitPopupBase {
 public:
  SOLExit() : SOLExit(nlohmann::json::object()) {}
  explicit SOLExit(const nlohmann::json& params);

  void Exit();

 protected:
  void awake() override;

 private:
  std::string _yesPath;
};

}  // namespace VOK::SOLITAIRE
