#pragma once
#include "engine/input/PointerEvent.h"

namespace eng {

// Mixed into a Component to receive the drags of the pointer that went down on its object (or
// on a child without a handler of its own). The pointer must move past the engine's drag
// threshold before onBeginDrag; onDrag follows at once with the whole movement since the press,
// so the deltas of one drag add up to its displacement. A disabled component receives nothing.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEvent& event) {}
  virtual void onDrag(const PointerEvent& event) {}
  virtual void onEndDrag(const PointerEvent& event) {}
};

}  // namespace eng
