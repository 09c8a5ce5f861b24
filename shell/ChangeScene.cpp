/*
 * Loads a scene on a tap or on the back key. The destination is worked out at that moment and not
 * in awake, so scene names that become known later are still picked up.
 */
#include "shell/ChangeScene.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "shell/FlashPage.h"

namespace VOK {

ChangeScene::ChangeScene(const nlohmann::json& params) {
  // A parameter that is missing or of the wrong type keeps its default.
  if (!params.is_object()) return;
  if (params.contains("scene") && params["scene"].is_string()) _scene = params["scene"].get<std::string>();
  if (params.contains("target") && params["target"].is_string()) _target = params["target"].get<std::string>();
  if (params.contains("backKey") && params["backKey"].is_boolean()) _backKey = params["backKey"].get<bool>();
}

void ChangeScene::GoToScene(const std::string& name) {
  eng::Engine* engine = eng::Engine::current();
  // An empty name, as from a target not known yet, is logged and the current scene stays.
  if (!engine || name.empty()) {
    eng::log("ChangeScene: no scene to go to");
    return;
  }
  engine->loadScene(name);
}

// A recognised "target" wins over "scene"; any other target value falls back to "scene".
std::string ChangeScene::Target() const {
  if (_target == "menu") return FlashPage::SceneMenu;
  if (_target == "play") return FlashPage::ScenePlay;
  return _scene;
}

void ChangeScene::awake() {
  if (eng::TapButton* button = object().button()) button->onClick.add([this] { GoToScene(Target()); });
}

void ChangeScene::update() {
  if (_backKey && engine().input().backPressed()) GoToScene(Target());
}

}  // namespace VOK
