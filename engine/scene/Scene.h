#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace eng {

// A loaded scene: its name and the hidden root whose children are its top-level objects.
class Scene {
 public:
  Scene(std::string name, std::unique_ptr<SceneObject> root)
      : name_(std::move(name)), root_(std::move(root)) {}

  const std::string& name() const { return name_; }
  SceneObject& root() const { return *root_; }
  // A top-level object by name, then a path below it ("Board/Column 1").
  SceneObject* find(std::string_view path) const;
  // The first object of that name anywhere in the scene, depth first.
  SceneObject* findByName(std::string_view name) const;

 private:
  std::string name_;
  std::unique_ptr<SceneObject> root_;
};

}  // namespace eng
