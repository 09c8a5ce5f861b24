/*
 * Stores scenes by name in two maps, one for documents and one for factory functions. Adding to
 * one map erases the name from the other, so the latest addition wins and names() lists no name
 * twice.
 */
#include "engine/scene/SceneRegistry.h"

namespace eng {

void SceneRegistry::add(const std::string& name, SceneDocument document) {
  factories_.erase(name);
  documents_[name] = std::move(document);
}

void SceneRegistry::add(const std::string& name, Factory factory) {
  documents_.erase(name);
  factories_[name] = std::move(factory);
}

bool SceneRegistry::has(const std::string& name) const {
  return documents_.count(name) > 0 || factories_.count(name) > 0;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> all;
  // Documents come first, then factories, each group sorted by name.
  for (const auto& [name, doc] : documents_) all.push_back(name);
  for (const auto& [name, factory] : factories_) all.push_back(name);
  return all;
}

// Null also when the name belongs to a factory.
const SceneDocument* SceneRegistry::document(const std::string& name) const {
  auto it = documents_.find(name);
  return it == documents_.end() ? nullptr : &it->second;
}

const SceneRegistry::Factory* SceneRegistry::factory(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace eng
