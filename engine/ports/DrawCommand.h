#pragma once
#include <string>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Text.h"

namespace eng {

// One thing to draw, in the order of the frame: a sprite quad or a text. The quad is the
// rectangle of `size` local units centred on the local origin, mapped to the world by
// `transform`; `uv` is the part of the sprite shown (0..1, y up), which a fill bar shortens.
// The strings belong to the scene object and stay valid until Renderer::endFrame.
struct DrawCommand {
  enum class Kind { Sprite, Text };
  Kind kind = Kind::Sprite;
  const std::string* sprite = nullptr;
  const std::string* text = nullptr;
  const std::string* objectName = nullptr;
  Affine2 transform;
  Vec2 size;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  Color tint;
  int order = 0;
  float fontSize = 0.0f;
  TextAlign align = TextAlign::Center;
  bool bold = false;

  // Corners in the world: lower left, lower right, upper right, upper left.
  void worldCorners(Vec2 out[4]) const;
  Rect worldBounds() const;
};

}  // namespace eng
