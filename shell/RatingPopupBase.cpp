/*
 * Asks for a rating and opens the configured address when the player agrees. The panel is found in
 * awake, before start hides it, and both buttons end in ButtonClick, which closes the popup first.
 */
#include "shell/RatingPopupBase.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "shell/GameConfig.h"

namespace VOK {

RatingPopupBase::RatingPopupBase(const nlohmann::json& params)
    : PopupBase(params),
      _ratePath(params.value("rate", std::string("Window/Panel/Rate"))),
      _laterPath(params.value("later", std::string("Window/Panel/Later"))) {}

void RatingPopupBase::awake() {
  PopupBase::awake();
  _Popup = FindPanel();
  Bind(_ratePath, [this] { ButtonClick(0); });
  Bind(_laterPath, [this] { ButtonClick(1); });
}

void RatingPopupBase::start() { HidePanel(_Popup); }

void RatingPopupBase::Show(bool value) { ShowPanel(_Popup, value); }

void RatingPopupBase::ButtonClick(int index) {
  Show(false);
  if (index != 0) return;
  const std::string& link = GameConfig::KEY_LINK::KEY_LINK_RATE_ANDROID();
  // With no address configured the popup has still closed, and only a log line follows.
  if (link.empty()) {
    eng::log("No rating address is configured");
    return;
  }
  engine().device().openUrl(link);
}

}  // namespace VOK
