#pragma once
#include <optional>
#include <string_view>

#include "engine/scene/SceneDocument.h"

namespace eng {

// Reads a scene document from JSON:
//   {"name": "menu", "objects": [{"name": "Canvas", "canvas": true, "children": [
//     {"name": "Play", "sprite": "button", "position": [0, -200], "size": [300, 100],
//      "drawOrder": 10, "hitTest": true, "button": true,
//      "text": {"value": "PLAY", "size": 40, "color": [1, 1, 1, 1], "align": "center"},
//      "landscape": {"position": [300, 0]},
//      "controllers": [{"type": "PlayButton", "params": {"scene": "play"}}]}]}]}
// Vectors are arrays ([x, y], rotation [x, y, z] or a number for z, colours [r, g, b(, a)]
// in 0..1); "scale" may be one number. Fields of the wrong type are logged and left at their
// defaults; text that is not JSON gives nullopt with a log line.
std::optional<SceneDocument> parseSceneDocument(std::string_view json);

}  // namespace eng
