#pragma once
#include <string>

#include "shell/PopupBase.h"

namespace VOK {

// The exit confirmation. Params: "panel" (default "Window/Panel") and "no" / "close", the
// buttons that only close it (defaults "Window/Panel/No", "Window/Panel/Close").
class ExitPopupBase : public PopupBase {
 public:
  ExitPopupBase() : ExitPopupBase(nlohmann::json::object()) {}
  explicit ExitPopupBase(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool value) override;

 protected:
  void awake() override;
  void start() override;

  eng::SceneObject* _ExitPopup = nullptr;

 private:
  std::string _panelPath, _noPath, _closePath;
};

}  // namespace VOK
