/*
 * Runs a popup's open and close tweens on its own object's scale and on the dim sibling's alpha.
 * SetTrigger picks PlayShow or PlayHide. Hiding records the buttons it disables in _buttonsOff,
 * and the next show enables those again and empties the list.
 */
#include "shell/PopupAnimator.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace VOK {

PopupAnimator::PopupAnimator(const nlohmann::json& params) : _dimName(params.value("dim", std::string("Dim"))) {}

void PopupAnimator::awake() {
  if (eng::SceneObject* parent = object().parent()) _dim = parent->findChild(_dimName);
}

void PopupAnimator::SetTrigger(std::string_view trigger) {
  if (trigger == "Show") {
    PlayShow();
  } else if (trigger == "Hide") {
    PlayHide();
  } else {
    eng::log("PopupAnimator: unknown trigger " + std::string(trigger));
  }
}

// Popups open and close in real time, whatever the game's speed (a replay may be paused or fast).
void PopupAnimator::PlayShow() {
  SwitchButtonsOn();
  eng::TweenManager& tweens = engine().tweens();
  // A popup at scale 0 starts from 0.5, while one reopened at 0.8 midway through hiding grows on
  // from there.
  if (object().localScale().x < 0.5f) object().setLocalScale(0.5f);
  tweens.scale(object(), {1.0f, 1.0f}, kShowTime).setEase(eng::Ease::OutBack).setUnscaled();
  if (_dim) {
    _dim->setActive(true);
    tweens.fade(*_dim, kDimAlpha, kShowTime * 0.7f).setUnscaled();
  }
}

void PopupAnimator::PlayHide() {
  SwitchButtonsOff();
  eng::TweenManager& tweens = engine().tweens();
  tweens.scale(object(), {0.0f, 0.0f}, kHideTime).setEase(eng::Ease::InBack).setUnscaled();
  if (_dim) {
    // The dim may be gone before the fade ends, so the callback holds a reference it can check
    // instead of a pointer.
    eng::ObjectRef dim = _dim->ref();
    tweens.fade(*_dim, 0.0f, kHideTime).setUnscaled().onComplete([dim] {
      if (eng::SceneObject* d = dim.get()) d->setActive(false);
    });
  }
}

// Only buttons enabled now are recorded, so one that was already disabled stays disabled after the
// next show, and a second Hide in a row does not list the same button twice.
void PopupAnimator::SwitchButtonsOff() {
  std::function<void(eng::SceneObject&)> visit = [&](eng::SceneObject& o) {
    if (eng::TapButton* button = o.button(); button && button->enabled()) {
      button->setEnabled(false);
      _buttonsOff.push_back(o.ref());
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i));
  };
  visit(object());
}

void PopupAnimator::SwitchButtonsOn() {
  for (const eng::ObjectRef& ref : _buttonsOff) {
    if (eng::SceneObject* o = ref.get(); o && o->button()) o->button()->setEnabled(true);
  }
  _buttonsOff.clear();
}

}  // namespace VOK
