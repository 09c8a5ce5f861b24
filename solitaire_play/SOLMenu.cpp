#include "solitaire_play/SOLMenu.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "shell/DealNumberPopup.h"
#include "shell/StatisticsPopup.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDealChoice.h"
#include "solitaire_play/SOLExit.h"
#include "solitaire_play/SOLRuleSet.h"
#include "solitaire_play/SOLScreenLookup.h"
#include "solitaire_play/SOLSetting.h"
#include "solitaire_play/SOLSound.h"
#include "solitaire_play/SOLTheme.h"

namespace VOK::SOLITAIRE {

SOLMenu::SOLMenu(const nlohmann::json& params)
    : _params(params.is_object() ? params : nlohmann::json::object()) {}

eng::SceneObject* SOLMenu::_Find(const std::string& key, const char* fallback) const {
  const std::string path = _params.value(key, std::string(fallback));
  eng::SceneObject* found = object().find(path);
  if (!found) eng::log("SOLMenu: no " + key + " at " + path);
  return found;
}

void SOLMenu::_Bind(eng::SceneObject* button, std::function<void()> action) {
  if (!button) return;
  if (button->button()) button->button()->onClick.add(std::move(action));
  else eng::log("SOLMenu: " + button->name() + " is not a button");
}

void SOLMenu::awake() {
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
void SOLMenu::start() {
  _SetTrigger(false, false);
  _BindEntry("settings", "SideMenu/Settings", [this] {
    if (auto* setting = engine().findComponent<SOLSetting>()) setting->Show(true);
  });
  _BindEntry("theme", "SideMenu/Theme", [this] {
    if (auto* theme = engine().findComponent<SOLTheme>()) theme->Show(true);
  });
  _BindEntry("rules", "SideMenu/Rules", [this] {
    SOLGamePlayManager* manager = FindPlayManager(engine(), "SOLMenu");
    if (manager && manager->Hooks.ShowMessage) manager->Hooks.ShowMessage("NEW GAME");
  });
  _BindEntry("statistics", "SideMenu/Statistics", [this] {
    if (auto* statistics = engine().findComponent<StatisticsPopup>()) {
      SOLDataManager& data = SOLDataManager::Instance();
      statistics->SetStore(data.Statistics());
      statistics->ShowPage(RuleSetOf(data.RulesPlaying()));
    }
  });
  _BindEntry("playDeal", "SideMenu/PlayDeal", [this] {
    if (auto* popup = engine().findComponent<DealNumberPopup>()) popup->Show(true);
  });
  _BindEntry("restart", "SideMenu/Restart", [this] {
    PlayEffect(Sound::ButtonClick);
    if (auto* deals = engine().findComponent<SOLDealChoice>()) deals->RestartDeal();
  });
  _BindEntry("home", "SideMenu/Home", [this] {
    if (auto* exit = engine().findComponent<SOLExit>()) exit->Show(true);
  });
}

void SOLMenu::_BindEntry(const std::string& key, const char* fallback, std::function<void()> action) {
  _Bind(_Find(key, fallback), [this, action = std::move(action)] {
    if (IsSlide) MenuButton();
    action();
  });
}

void SOLMenu::MenuButton() {
  if (IsSlide) {
    TurnRight();
    IsSlide = false;
  } else {
    TurnLeft();
    IsSlide = true;
  }
}

void SOLMenu::TurnLeft() { _SetTrigger(true, true); }

void SOLMenu::TurnRight() { _SetTrigger(false, true); }

void SOLMenu::_SetTrigger(bool turnLeft, bool anim) {
  if (_shade) _shade->setActive(turnLeft);
  if (!_Anim) return;
  // Anchored on the right edge of the root layer: in view just inside it, out of view beyond it.
  const float half = _Anim->size().x * 0.5f;
  const eng::Vec2 target{turnLeft ? -half - kMargin : half + kMargin, _Anim->localPosition().y};
  eng::TweenManager& tweens = engine().tweens();
  tweens.stop(*_Anim, eng::TweenProperty::Position, false);
  if (anim) tweens.move(*_Anim, target, kSlideTime).setEase(turnLeft ? eng::Ease::OutCubic : eng::Ease::InCubic);
  else _Anim->setLocalPosition(target);
}

}  // namespace VOK::SOLITAIRE
