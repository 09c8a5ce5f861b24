#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::PLAY {

// The side menu, slid in from the right edge by the panel's menu button ("TurnLeft") and back
// out ("TurnRight") by the same button, a tap beside it or one of its entries, which each game
// binds (BindEntries) once the screen runs. Params, paths below the root layer: "menu"
// (default "SideMenu"), "shade" (the catcher behind it, "SideMenuShade"), "menuButton"
// ("PaneBot/Menu"); each game names its entries.
class SideMenu : public eng::Component {
 public:
  static constexpr float kSlideTime = 0.22f;
  static constexpr float kMargin = 16.0f;

  SideMenu() : SideMenu(nlohmann::json::object()) {}
  explicit SideMenu(const nlohmann::json& params);

  void MenuButton();
  void TurnLeft();
  void TurnRight();

  bool IsSlide = false;
  eng::SceneObject* GetMenu() const { return _Anim; }

 protected:
  void awake() override;
  void start() override;
  // Binds the game's entries; called from start, when the popups are built.
  virtual void BindEntries() {}
  // An entry closes the menu, then does its work.
  void _BindEntry(const std::string& key, const char* fallback, std::function<void()> action);

 private:
  // The two states of the menu: in view for "TurnLeft", beyond the right edge for "TurnRight".
  void _SetTrigger(bool turnLeft, bool anim);
  eng::SceneObject* _Find(const std::string& key, const char* fallback) const;
  void _Bind(eng::SceneObject* button, std::function<void()> action);

  nlohmann::json _params;
  eng::SceneObject* _Anim = nullptr;
  eng::SceneObject* _shade = nullptr;
};

}  // namespace VOK::PLAY
