#pragma once
#include <optional>
#include <string>

#include "engine/services/PendingNotification.h"

namespace eng {

// A pending notification as compact JSON text, and back (null for text that is not one).
std::string toText(const PendingNotification& notification);
std::optional<PendingNotification> pendingNotificationFromText(const std::string& text);

}  // namespace eng
