#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/FillBar.h"
#include "engine/scene/ObjectLayout.h"
#include "engine/scene/Text.h"

namespace eng {

struct TextSpec {
  std::string value;
  float size = 32.0f;
  Color color;
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

struct FillSpec {
  float amount = 1.0f;
  FillDirection direction = FillDirection::LeftToRight;
};

// A controller to attach by its registered type name; params go to its factory.
struct ControllerSpec {
  std::string type;
  nlohmann::json params = nlohmann::json::object();
  bool enabled = true;
};

// One object of a scene document, with its children.
struct ObjectSpec {
  std::string name;
  Vec2 position;
  Vec2 scale{1.0f, 1.0f};
  Vec3 rotation;
  Vec2 size;
  Vec2 anchor{0.5f, 0.5f};
  bool stretch = false;
  bool canvas = false;
  bool active = true;
  bool persistent = false;
  std::string sprite;
  Color tint;
  std::optional<int> drawOrder;
  bool hitTest = false;
  std::optional<bool> button;  // present: a tap button, value = interactable
  std::optional<TextSpec> text;
  std::optional<FillSpec> fill;
  ObjectLayout portrait;
  ObjectLayout landscape;
  std::vector<ControllerSpec> controllers;
  std::vector<ObjectSpec> children;
};

// The data a scene is built from: its objects, their layout per orientation and the
// controllers to attach. Behaviour stays in code; this is layout only.
struct SceneDocument {
  std::string name;
  std::vector<ObjectSpec> objects;
};

}  // namespace eng
