#include "shell/PrefabInstance.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneBuilder.h"

namespace VOK {

PrefabInstance::PrefabInstance(const nlohmann::json& params)
    : _prefab(params.at("prefab").get<std::string>()),
      _texts(params.value("texts", std::map<std::string, std::string>{})) {}

void PrefabInstance::awake() {
  const eng::SceneDocument* document = engine().scenes().document(_prefab);
  if (!document) {
    eng::log("Prefab not found: " + _prefab);
    return;
  }
  for (const eng::ObjectSpec& spec : document->objects) eng::SceneBuilder::buildObject(engine(), spec, &object());
  for (const auto& [path, value] : _texts) {
    eng::SceneObject* target = object().find(path);
    if (target && target->text()) target->text()->setValue(value);
    else eng::log("Prefab " + _prefab + ": no text at " + path);
  }
}

}  // namespace VOK
