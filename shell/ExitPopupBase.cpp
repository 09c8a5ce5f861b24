#include "shell/ExitPopupBase.h"

#include "engine/scene/SceneObject.h"

namespace VOK {

ExitPopupBase::ExitPopupBase(const nlohmann::json& params)
    : PopupBase(params),
      _panelPath(params.value("panel", std::string("Window/Panel"))),
      _noPath(params.value("no", std::string("Window/Panel/No"))),
      _closePath(params.value("close", std::string("Window/Panel/Close"))) {}

void ExitPopupBase::awake() {
  PopupBase::awake();
  _ExitPopup = Part(_panelPath);
  Bind(_noPath, [this] { Show(false); });
  Bind(_closePath, [this] { Show(false); });
}

void ExitPopupBase::start() {
  if (_ExitPopup) _ExitPopup->setLocalScale(0.0f);
}

void ExitPopupBase::Show(bool value) {
  Click();
  if (value && _ExitPopup) _ExitPopup->setLocalScale(1.0f);
  PopupBase::Show(value);
}

}  // namespace VOK
