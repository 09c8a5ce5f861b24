#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace test_pictures {

// A card-like picture: a vertical colour ramp, a dark frame, transparent rounded corners (with a
// half-transparent rim of a pixel and a half when `softRim`).
inline std::vector<std::uint8_t> cardPicture(int w, int h, bool softRim = false) {
  std::vector<std::uint8_t> rgba;
  const int radius = w / 8;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int cx = std::clamp(x, radius, w - 1 - radius), cy = std::clamp(y, radius, h - 1 - radius);
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      std::uint8_t alpha = d2 <= radius * radius ? 255 : 0;
      if (softRim && alpha && std::sqrt(static_cast<double>(d2)) > radius - 1.5) alpha = 140;
      const bool frame = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
      const auto ramp = static_cast<std::uint8_t>(255 * y / (h - 1));
      rgba.insert(rgba.end(), {frame ? std::uint8_t{30} : ramp, frame ? std::uint8_t{30} : std::uint8_t{200},
                               frame ? std::uint8_t{30} : static_cast<std::uint8_t>(255 - ramp), alpha});
    }
  }
  return rgba;
}

// Where a copy of a picture is put: position, turn in degrees, scale and tint.
struct Placed {
  float x, y, degrees, scaleX, scaleY;
  eng::Color tint;
};

// Children of `canvas` showing the sprite "card" (`size` canvas units) as placed, in order.
inline void placeCards(eng::SceneObject& canvas, const std::vector<Placed>& placed, eng::Vec2 size = {160, 224}) {
  for (const Placed& p : placed) {
    eng::SceneObject& o = canvas.createChild("Card");
    o.setSprite("card");
    o.setSize(size);
    o.setLocalPosition({p.x, p.y});
    o.setLocalRotation({0, 0, p.degrees});
    o.setLocalScale({p.scaleX, p.scaleY});
    o.setTint(p.tint);
  }
}

}  // namespace test_pictures
