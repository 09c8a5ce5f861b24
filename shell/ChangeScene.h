#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace VOK {

// Loads a scene from a button of any scene. Params: {"scene": "<name>"} for a scene by name, or
// {"target": "menu"} / {"target": "play"} for the scene names the splash learnt from the content;
// "backKey": true also goes there on the platform back key.
class ChangeScene : public eng::Component {
 public:
  explicit ChangeScene(const nlohmann::json& params = nlohmann::json::object());

  static void GoToScene(const std::string& name);
  // The scene this controller goes to ("" when its target is not known yet).
  std::string Target() const;

 protected:
  void awake() override;
  void update() override;

 private:
  std::string _scene;
  std::string _target;
  bool _backKey = false;
};

}  // namespace VOK
