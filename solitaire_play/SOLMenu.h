#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::SOLITAIRE {

// The side menu, slid in from the right edge by the panel's menu button ("TurnLeft") and back
// out ("TurnRight") by the same button, a tap beside it or one of its entries: settings, card
// back, the rules choice for a new game, the statistics, playing a deal by its number,
// restarting the deal and home. Params, paths below the root layer: "menu" (default "SideMenu"),
// "shade" (the catcher behind it, "SideMenuShade"), "menuButton" ("PaneBot/Menu"), and the
// entries "settings", "theme", "rules", "statistics", "playDeal", "restart", "home".
class SOLMenu : public eng::Component {
 public:
  static constexpr float kSlideTime = 0.22f;
  static constexpr float kMargin = 16.0f;

  SOLMenu() : SOLMenu(nlohmann::json::object()) {}
  explicit SOLMenu(const nlohmann::json& params);

  void MenuButton();
  void TurnLeft();
  void TurnRight();

  bool IsSlide = false;
  eng::SceneObject* GetMenu() const { return _Anim; }

 protected:
  void awake() override;
  void start() override;

 private:
  // The two states of the menu: in view for "TurnLeft", beyond the right edge for "TurnRight".
  void _SetTrigger(bool turnLeft, bool anim);
  eng::SceneObject* _Find(const std::string& key, const char* fallback) const;
  void _Bind(eng::SceneObject* button, std::function<void()> action);
  // An entry closes the menu, then does its work.
  void _BindEntry(const std::string& key, const char* fallback, std::function<void()> action);

  nlohmann::json _params;
  eng::SceneObject* _Anim = nullptr;
  eng::SceneObject* _shade = nullptr;
};

}  // namespace VOK::SOLITAIRE
