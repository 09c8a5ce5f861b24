#pragma once
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK {

// The "Show" and "Hide" animations of a popup, on the object that carries the popup's scale.
// Show pops the object from half size to full size and fades in the dimming sibling (param
// "dim", default "Dim") that keeps touches off the screen behind; Hide shrinks it to zero scale
// and fades the dim out. While hiding, the popup's buttons are switched off so that a second tap
// cannot close it twice; showing switches those buttons back on.
class PopupAnimator : public eng::Component {
 public:
  static constexpr float kShowTime = 0.28f;
  static constexpr float kHideTime = 0.16f;
  static constexpr float kDimAlpha = 0.62f;

  PopupAnimator() = default;
  explicit PopupAnimator(const nlohmann::json& params);

  // "Show" or "Hide"; any other name is logged and ignored. A new trigger replaces the running one.
  void SetTrigger(std::string_view trigger);

 protected:
  void awake() override;

 private:
  void PlayShow();
  void PlayHide();
  void SwitchButtonsOff();
  void SwitchButtonsOn();

  std::string _dimName = "Dim";
  eng::SceneObject* _dim = nullptr;
  std::vector<eng::ObjectRef> _buttonsOff;
};

}  // namespace VOK
