#pragma once
#include <cstdint>

namespace VOK::SPIDER {

// Down: face down. Up: face up and in the movable run at the top of its tableau.
// Seen: face up but not in that run. Done: on a foundation.
enum class SPICardState : std::int32_t { Down = 0, Up = 1, Seen = 2, Done = 3 };

}  // namespace VOK::SPIDER
