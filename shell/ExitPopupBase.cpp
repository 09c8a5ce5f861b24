/*
 * Looks its panel up in awake and hides it in start, so the pointer is set before the panel is
 * hidden or shown.
 */
#include "shell/ExitPopupBase.h"

#include "engine/scene/SceneObject.h"

namespace VOK {

// params must be a JSON object, as value() throws on other kinds.
ExitPopupBase::ExitPopupBase(const nlohmann::json& params)
    : PopupBase(params), _noPath(params.value("no", std::string("Window/Panel/No"))) {}

void ExitPopupBase::awake() {
  PopupBase::awake();
  _ExitPopup = FindPanel();
  Bind(_noPath, [this] { Show(false); });
}

void ExitPopupBase::start() { HidePanel(_ExitPopup); }

void ExitPopupBase::Show(bool value) { ShowPanel(_ExitPopup, value); }

}  // namespace VOK
