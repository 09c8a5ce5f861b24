#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class Engine;
class SceneObject;
}

namespace app {

// The scene and game state as JSON, for the automation interface:
//   {"scene": "MainMenu", "screen": [w, h], "orientation": "portrait", "time": 3.2,
//    "frame": 190, "timeScale": 1, "<section>": {...}, "objects": [{"path": "Canvas/Play",
//    "visible": true, "rect": [x, y, w, h], "sprite": "...", "text": "...", "button": true}]}
// Rectangles are screen pixels (origin top left). Subsystems add sections of their own state.
class StateDump {
 public:
  using Section = std::function<nlohmann::json()>;

  static void addSection(const std::string& name, Section section);
  static nlohmann::json dump(eng::Engine& engine);
  static nlohmann::json object(eng::Engine& engine, const eng::SceneObject& object);
  static std::string pathOf(const eng::SceneObject& object);
};

}  // namespace app
