#include "play/SideMenu.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "play/PlaySound.h"

namespace VOK::PLAY {

SideMenu::SideMenu(const nlohmann::json& params)
    : _params(params.is_object() ? params : nlohmann::json::object()) {}

eng::SceneObject* SideMenu::_Find(const std::string& key, const char* fallback) const {
  const std::string path = _params.value(key, std::string(fallback));
  eng::SceneObject* found = object().find(path);
  if (!found) eng::log("SideMenu: no " + key + " at " + path);
  return found;
}

void SideMenu::_Bind(eng::SceneObject* button, std::function<void()> action) {
  if (!button) return;
  if (button->button()) button->button()->onClick.add(std::move(action));
  else eng::log("SideMenu: " + button->name() + " is not a button");
}

void SideMenu::awake() {
  _Anim = _Find("menu", "SideMenu");
  _shade = _Find("shade", "SideMenuShade");
  _Bind(_Find("menuButton", "PaneBot/Menu"), [this] {
    PlayEffect(Sound::ButtonClick);
    MenuButton();
  });
  _Bind(_shade, [this] {
    if (IsSlide) MenuButton();
  });
}

// The popups are built after the root layer, so the entries are bound once the screen runs.
void SideMenu::start() {
  _SetTrigger(false, false);
  BindEntries();
}

void SideMenu::_BindEntry(const std::string& key, const char* fallback, std::function<void()> action) {
  _Bind(_Find(key, fallback), [this, action = std::move(action)] {
    if (IsSlide) MenuButton();
    action();
  });
}

void SideMenu::MenuButton() {
  if (IsSlide) {
    TurnRight();
    IsSlide = false;
  } else {
    TurnLeft();
    IsSlide = true;
  }
}

void SideMenu::TurnLeft() { _SetTrigger(true, true); }

void SideMenu::TurnRight() { _SetTrigger(false, true); }

void SideMenu::_SetTrigger(bool turnLeft, bool anim) {
  if (_shade) _shade->setActive(turnLeft);
  if (!_Anim) return;
  // Anchored on the right edge of the root layer: in view just inside it, out of view beyond it.
  const float half = _Anim->size().x * 0.5f;
  const eng::Vec2 target{turnLeft ? -half - kMargin : half + kMargin, _Anim->localPosition().y};
  eng::TweenManager& tweens = engine().tweens();
  tweens.stop(*_Anim, eng::TweenProperty::Position, false);
  // In real time, so that the menu also slides while a replay is paused or fast.
  if (anim) tweens.move(*_Anim, target, kSlideTime).setEase(turnLeft ? eng::Ease::OutCubic : eng::Ease::InCubic).setUnscaled();
  else _Anim->setLocalPosition(target);
}

}  // namespace VOK::PLAY
