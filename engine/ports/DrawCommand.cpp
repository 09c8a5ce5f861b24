/*
 * Turns a command's centred local rectangle, cut by its uv window, into world corners, and those
 * into an axis-aligned box.
 */
#include "engine/ports/DrawCommand.h"

#include <algorithm>

namespace eng {

// With size.x 10 and a uv of x 0 and width 0.5, x0 is -5 and x1 is 0: the right side is cut and
// the left edge stays put.
void DrawCommand::worldCorners(Vec2 out[4]) const {
  // The drawn part of the rectangle, as the uv window selects it.
  const float x0 = -size.x * 0.5f + uv.x * size.x, x1 = x0 + uv.width * size.x;
  const float y0 = -size.y * 0.5f + uv.y * size.y, y1 = y0 + uv.height * size.y;
  out[0] = transform.apply({x0, y0});
  out[1] = transform.apply({x1, y0});
  out[2] = transform.apply({x1, y1});
  out[3] = transform.apply({x0, y1});
}

Rect DrawCommand::worldBounds() const {
  Vec2 c[4];
  worldCorners(c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  // Under rotation any of the four corners can be the extreme one, so all are compared.
  for (const Vec2& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
