#include "engine/input/Input.h"

namespace eng {

std::vector<Input::RawEvent> Input::beginFrame() {
  backPressed_ = false;
  std::vector<RawEvent> events;
  events.swap(queue_);
  return events;
}

}  // namespace eng
