#include "engine/input/Input.h"

namespace eng {

std::vector<Input::RawEvent> Input::beginFrame() {
  backPressed_ = false;
  if (backReleased_) backHeld_ = false;
  backReleased_ = false;
  std::vector<RawEvent> events;
  events.swap(queue_);
  return events;
}

}  // namespace eng
