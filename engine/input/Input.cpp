/*
 * Swaps the input gathered between frames into the state shown during the frame; input that
 * arrives after beginFrame() waits for the next call.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace eng {

std::vector<Input::RawEvent> Input::beginFrame() {
  backPressed_ = false;
  if (backReleased_) backHeld_ = false;
  backReleased_ = false;
  typed_ = std::exchange(pendingText_, {});
  keys_ = std::exchange(pendingKeys_, {});
  std::vector<RawEvent> events;
  events.swap(queue_);
  return events;
}

bool Input::keyPressed(Key key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

}  // namespace eng
