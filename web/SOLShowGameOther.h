#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::CORE {

class Promotion;
class WebService;

// The promotion button: it cycles through the promoted games of the web service, 4.8 s each,
// showing the game's picture, and opens the promotion popup for the game it stands for. It is
// shown (with a gentle pulse) only while a network is reachable and it has a game and a picture.
// Params: "button", its button below this object (default "Button"); "promotion", the scene path
// of the promotion popup's object (default "Canvas/PromotePopup").
class SOLShowGameOther : public eng::Component {
 public:
  static constexpr double kShowSeconds = 4.8;
  static constexpr float kPulseScale = 1.08f;
  static constexpr float kPulseSeconds = 0.6f;

  SOLShowGameOther() : SOLShowGameOther(nlohmann::json::object()) {}
  explicit SOLShowGameOther(const nlohmann::json& params);

  void PressIconButtonClick();
  // Puts the picture of `tag` on the button, when `tag` is the game the button stands for and
  // its picture has arrived; otherwise the button keeps its picture.
  void OnCallBack(std::string tag);

  const std::string& TagGame() const { return tagGame; }
  const std::vector<std::string>& Tags() const { return tags; }
  const std::string& Showing() const { return _showing; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

 private:
  static eng::Routine _CycleTags(SOLShowGameOther* self);
  static eng::Routine _Pulse(SOLShowGameOther* self);
  void ReadTags();
  bool ShouldShow() const;
  void SubscribeReady();
  void UnsubscribeReady();

  eng::SceneObject* btnShowGameOther = nullptr;
  eng::RoutineHandle _pulse;
  std::vector<std::string> tags;
  std::string tagGame;
  std::string _showing;
  Promotion* _Promotion = nullptr;

  std::string _buttonPath;
  std::string _promotionPath;
  eng::Vec2 _restScale{1.0f, 1.0f};
  WebService* _readySource = nullptr;
  eng::ObjectRef _readySourceObject;
};

}  // namespace VOK::CORE
