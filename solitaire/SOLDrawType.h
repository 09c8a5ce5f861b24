#pragma once
#include <cstdint>

namespace VOK::SOLITAIRE {

// How many stock cards one turn puts on the talon.
enum class SOLDrawType : std::int32_t { Draw1 = 0, Draw3 = 1 };

}  // namespace VOK::SOLITAIRE
