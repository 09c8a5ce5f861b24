/*
 * Carries a dialog from a Show call to its animator's trigger and to PopupManager's list. The
 * one-argument Show passes on the animator that awake found, and the two-argument one does the
 * work. A subclass that overrides awake has to call this one too, or _animator stays null and the
 * popup cannot be shown.
 */
#include "shell/PopupBase.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/PopupAnimator.h"
#include "shell/PopupManager.h"
#include "shell/SoundController.h"

namespace VOK {

PopupBase::PopupBase(const nlohmann::json& params)
    : _animatorPath(params.value("animator", std::string("Window"))),
      _panelPath(params.value("panel", std::string("Window/Panel"))),
      _closePath(params.value("close", std::string("Window/Panel/Close"))) {}

void PopupBase::awake() {
  if (eng::SceneObject* animated = Part(_animatorPath)) {
    _animator = animated->getComponent<PopupAnimator>();
    if (!_animator) eng::log("Popup " + object().name() + ": no PopupAnimator on " + _animatorPath);
  }
  // The close button is optional, so it is looked up without Part's log line. The handler calls
  // the virtual Show, which runs a subclass's override.
  if (eng::SceneObject* close = object().find(_closePath)) Subscribe(close, [this] { Show(false); });
}

void PopupBase::ShowPanel(eng::SceneObject* panel, bool value) {
  Click();
  if (value && panel) panel->setLocalScale(1.0f);
  // The qualified call skips virtual dispatch: an override of Show(bool) that calls ShowPanel
  // would otherwise call itself without end.
  PopupBase::Show(value);
}

void PopupBase::HidePanel(eng::SceneObject* panel) {
  if (panel) panel->setLocalScale(0.0f);
}

void PopupBase::Show(bool value) { Show(_animator, value); }

void PopupBase::Show(PopupAnimator* animator, bool value) {
  PopupManager* manager = PopupManager::Instance();
  if (value) {
    if (!animator) {
      eng::log("Popup " + object().name() + " cannot be shown: it has no animator");
      return;
    }
    if (manager) manager->AddPopupShow(this);
    animator->SetTrigger("Show");
    return;
  }
  // A popup already at zero scale returns here, so closing it again takes no further entry out of
  // the list. IsHidden is also true for a null animator, which keeps the next line from
  // dereferencing it.
  if (IsHidden(animator)) return;
  animator->SetTrigger("Hide");
  if (manager) manager->ClosePopup();
}

bool PopupBase::IsHidden() const { return IsHidden(_animator); }

bool PopupBase::IsHidden(const PopupAnimator* animator) {
  if (!animator) return true;
  const eng::Vec2 scale = animator->object().localScale();
  // The squared length is compared, so the limit is a scale length of 0.00001: 0.001 on both axes
  // gives 0.000002 and still counts as shown.
  return scale.x * scale.x + scale.y * scale.y < 1e-10f;
}

eng::SceneObject* PopupBase::Part(const std::string& path) const {
  eng::SceneObject* part = object().find(path);
  if (!part) eng::log("Popup " + object().name() + ": missing " + path);
  return part;
}

void PopupBase::Subscribe(eng::SceneObject* button, std::function<void()> action) {
  if (!button) return;
  if (!button->button()) {
    eng::log("Popup " + object().name() + ": " + button->name() + " is not a button");
    return;
  }
  button->button()->onClick.add(std::move(action));
}

void PopupBase::Click() { SoundController::Play(Sound::ButtonClick); }

}  // namespace VOK
