#pragma once
#include <string>

#include "shell/ExitPopupBase.h"

namespace VOK {

// The menu's exit popup: its "yes" button (param "yes", default "Window/Panel/Yes") quits the
// application.
class Exit : public ExitPopupBase {
 public:
  Exit() : Exit(nlohmann::json::object()) {}
  explicit Exit(const nlohmann::json& params);

  void ExitFunction();

 protected:
  void awake() override;

 private:
  std::string _yesPath;
};

}  // namespace VOK
