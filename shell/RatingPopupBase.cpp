#include "shell/RatingPopupBase.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "shell/GameConfig.h"

namespace VOK {

RatingPopupBase::RatingPopupBase(const nlohmann::json& params)
    : PopupBase(params),
      _panelPath(params.value("panel", std::string("Window/Panel"))),
      _ratePath(params.value("rate", std::string("Window/Panel/Rate"))),
      _laterPath(params.value("later", std::string("Window/Panel/Later"))),
      _closePath(params.value("close", std::string("Window/Panel/Close"))) {}

void RatingPopupBase::awake() {
  PopupBase::awake();
  _Popup = Part(_panelPath);
  Bind(_ratePath, [this] { ButtonClick(0); });
  Bind(_laterPath, [this] { ButtonClick(1); });
  Bind(_closePath, [this] { Show(false); });
}

void RatingPopupBase::start() {
  if (_Popup) _Popup->setLocalScale(0.0f);
}

void RatingPopupBase::Show(bool value) {
  Click();
  if (value && _Popup) _Popup->setLocalScale(1.0f);
  PopupBase::Show(value);
}

void RatingPopupBase::ButtonClick(int index) {
  Show(false);
  if (index != 0) return;
  const std::string& link = GameConfig::KEY_LINK::KEY_LINK_RATE_ANDROID();
  if (link.empty()) {
    eng::log("No rating address is configured");
    return;
  }
  engine().device().openUrl(link);
}

}  // namespace VOK
