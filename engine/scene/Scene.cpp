/*
 * Looks objects up below the hidden root, by path or by name.
 */
#include "engine/scene/Scene.h"

namespace eng {
namespace {

SceneObject* searchByName(const SceneObject& object, std::string_view name) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    SceneObject* child = object.child(i);
    // Skipping here hides the whole subtree of a destroyed child.
    if (child->destroyed()) continue;
    if (child->name() == name) return child;
    // A grandchild found here wins over a later sibling.
    if (SceneObject* found = searchByName(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject* Scene::find(std::string_view path) const { return root_->find(path); }

SceneObject* Scene::findByName(std::string_view name) const { return searchByName(*root_, name); }

}  // namespace eng
