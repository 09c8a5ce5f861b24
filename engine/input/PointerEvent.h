#pragma once
#include "engine/math/Vec2.h"

namespace eng {

// One pointer event as a drag handler sees it. Positions are screen pixels (origin top left,
// y down); convert them with View::screenToWorld.
struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 delta;          // movement since the previous drag event (pixels, y down)
  Vec2 pressPosition;  // where the pointer went down
};

}  // namespace eng
