#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"

namespace VOK::PLAY {

// The objects a screen controller's params name by path below its object: "key": "path" for one,
// "key": ["path", ...] for several. A path that names nothing is logged with the owner's name.
eng::SceneObject* FindPart(eng::SceneObject& root, const nlohmann::json& paths, const std::string& key,
                           const std::string& owner);
std::vector<eng::SceneObject*> FindParts(eng::SceneObject& root, const nlohmann::json& paths, const std::string& key,
                                         const std::string& owner);

}  // namespace VOK::PLAY
