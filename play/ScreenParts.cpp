/*
 * Turns the paths in a controller's params into scene objects, returning what it finds and logging
 * a path that leads nowhere. A key that is absent or of the wrong type counts as not asked for and
 * gives null or an empty list without a log.
 */
#include "play/ScreenParts.h"

#include "engine/platform/Log.h"

namespace VOK::PLAY {

eng::SceneObject* FindPart(eng::SceneObject& root, const nlohmann::json& paths, const std::string& key,
                           const std::string& owner) {
  const auto it = paths.find(key);
  if (it == paths.end() || !it->is_string()) return nullptr;
  eng::SceneObject* found = root.find(it->get<std::string>());
  if (!found) eng::log(owner + ": missing " + key + " at " + it->get<std::string>());
  return found;
}

std::vector<eng::SceneObject*> FindParts(eng::SceneObject& root, const nlohmann::json& paths, const std::string& key,
                                         const std::string& owner) {
  std::vector<eng::SceneObject*> found;
  const auto it = paths.find(key);
  if (it == paths.end() || !it->is_array()) return found;
  for (const auto& path : *it) {
    eng::SceneObject* part = path.is_string() ? root.find(path.get<std::string>()) : nullptr;
    // Missing parts leave no gap, so positions can shift: if the second of three is missing, the
    // third path's object lands at index 1.
    if (part) found.push_back(part);
    else eng::log(owner + ": missing " + key + " at " + path.dump());
  }
  return found;
}

}  // namespace VOK::PLAY
