#pragma once
#include <array>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/platform/Image.h"

namespace eng {

// A convex part of a picture that covers whatever lies under it: an octagon (a rectangle with its
// corners cut at 45 degrees) in which every point, filtered from the pixels around it, is fully
// opaque. A renderer may skip what an opaque draw of it hides.
struct OpaqueCore {
  // In the picture's pixels, rows down: the rectangle, and how far each corner is cut along
  // both of its edges.
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float cut = 0.0f;

  // The octagon's corners clockwise from the top edge's left end, as fractions of the picture's
  // width and height (x right, y down); corners of an uncut rectangle repeat.
  std::array<Vec2, 8> outline(int width, int height) const;
  float area() const;

  // The largest such octagon centred on the picture's middle row and column whose every point
  // lies at least `margin` pixels inside the opaque pixels (a filtered read near its edge then
  // still reads opaque pixels only); none when it would cover under a quarter of the picture.
  static std::optional<OpaqueCore> find(const Image& image, float margin = 2.0f);
  // The core of an opaque picture of that size: its rectangle, inset as find's would be (half a
  // pixel past the margin, so that the nearest pixel outside lies beyond it); none when too small.
  static std::optional<OpaqueCore> inset(int width, int height, float margin = 2.0f);
};

}  // namespace eng
