#pragma once
#include <string>

#include "shell/PopupBase.h"

namespace VOK {

// The exit confirmation. Param "no": the button that only closes it (default "Window/Panel/No").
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
  std::string _noPath;
};

}  // namespace VOK
