#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace eng {

// A scheduled notification and the calendar time it falls due.
struct PendingNotification {
  std::string title;
  std::string text;
  Color smallIconColour;
  std::string smallIcon;
  std::int64_t dueMilliseconds = 0;  // since the Unix epoch

  bool operator==(const PendingNotification&) const = default;
};

}  // namespace eng
