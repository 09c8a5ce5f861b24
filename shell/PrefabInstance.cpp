/*
 * Builds the named document's objects under this one at awake, shifts their draw orders and then
 * replaces texts. The texts come last because their paths can lead into the objects just built.
 */
#include "shell/PrefabInstance.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneBuilder.h"

namespace VOK {
namespace {

// An object with no draw order of its own is left alone, but its children are still visited. With
// an offset of 100, an own order of 5 becomes 105.
void RaiseDrawOrders(eng::SceneObject& object, int offset) {
  if (object.hasOwnDrawOrder()) object.setDrawOrder(object.drawOrder() + offset);
  for (std::size_t i = 0; i < object.childCount(); ++i) RaiseDrawOrders(*object.child(i), offset);
}

}  // namespace

// "prefab" is required, as at() throws when it is missing; the other two have defaults.
PrefabInstance::PrefabInstance(const nlohmann::json& params)
    : _prefab(params.at("prefab").get<std::string>()),
      _texts(params.value("texts", std::map<std::string, std::string>{})),
      _drawOrderOffset(params.value("drawOrderOffset", 0)) {}

void PrefabInstance::awake() {
  const eng::SceneDocument* document = engine().scenes().document(_prefab);
  if (!document) {
    eng::log("Prefab not found: " + _prefab);
    return;
  }
  for (const eng::ObjectSpec& desc : document->objects) {
    eng::SceneObject& built = eng::SceneBuilder::buildObject(engine(), desc, &object());
    if (_drawOrderOffset != 0) RaiseDrawOrders(built, _drawOrderOffset);
  }
  for (const auto& [path, value] : _texts) {
    eng::SceneObject* target = object().find(path);
    if (target && target->text()) target->text()->setValue(value);
    else eng::log("Prefab " + _prefab + ": no text at " + path);
  }
}

}  // namespace VOK
