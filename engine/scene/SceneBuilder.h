#pragma once
#include "engine/scene/SceneDocument.h"

namespace eng {

class Engine;
class SceneObject;

// Makes the objects of a scene document in the engine's current scene, lays them out for the
// current orientation and attaches their controllers (unknown types are logged and skipped).
class SceneBuilder {
 public:
  static void build(Engine& engine, const SceneDocument& document);
  static SceneObject& buildObject(Engine& engine, const ObjectSpec& desc, SceneObject* parent);
};

}  // namespace eng
