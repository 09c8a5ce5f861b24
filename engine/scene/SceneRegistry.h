#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneDocument.h"

namespace eng {

class Engine;

// The scenes that can be loaded by name: each from a document or built by a function.
class SceneRegistry {
 public:
  using Factory = std::function<void(Engine& engine)>;

  void add(const std::string& name, SceneDocument document);
  void add(const std::string& name, Factory factory);
  bool has(const std::string& name) const;
  std::vector<std::string> names() const;

  const SceneDocument* document(const std::string& name) const;
  const Factory* factory(const std::string& name) const;

 private:
  std::map<std::string, SceneDocument> documents_;
  std::map<std::string, Factory> factories_;
};

}  // namespace eng
