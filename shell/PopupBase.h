#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

namespace VOK {

class PopupAnimator;

// Base of every dialog. Showing adds the popup to PopupManager's list and fires the animator's
// "Show" trigger; hiding a popup that is not already hidden (its animated object at zero scale)
// fires "Hide" and removes one entry from the list. Params, paths below the popup's object:
// "animator", the object carrying the PopupAnimator (default "Window"); "panel", the panel that
// the popups scale to zero when hidden and to one when shown (default "Window/Panel"); "close",
// its close button, bound to Show(false) when present (default "Window/Panel/Close").
class PopupBase : public eng::Component {
 public:
  PopupBase() = default;
  explicit PopupBase(const nlohmann::json& params);

  virtual void Show(bool value);
  virtual void Show(PopupAnimator* animator, bool value);

  // True when the animated object is at zero scale, or there is none.
  bool IsHidden() const;
  static bool IsHidden(const PopupAnimator* animator);

 protected:
  void awake() override;
  // The object at `path` below this popup; logged when missing.
  eng::SceneObject* Part(const std::string& path) const;
  // Calls `action` when the button at `path` is tapped; a missing button is logged.
  template <class F>
  void Bind(const std::string& path, F action);
  static void Click();
  // The panel named by the "panel" param, or null (logged).
  eng::SceneObject* FindPanel() const { return Part(_panelPath); }
  // The popups' common show and hide: a click, the panel at full size when showing, then Show.
  void ShowPanel(eng::SceneObject* panel, bool value);
  static void HidePanel(eng::SceneObject* panel);

  PopupAnimator* _animator = nullptr;

 private:
  void Subscribe(eng::SceneObject* button, std::function<void()> action);

  std::string _animatorPath = "Window";
  std::string _panelPath = "Window/Panel";
  std::string _closePath = "Window/Panel/Close";
};

template <class F>
void PopupBase::Bind(const std::string& path, F action) {
  Subscribe(Part(path), std::function<void()>(std::move(action)));
}

}  // namespace VOK
