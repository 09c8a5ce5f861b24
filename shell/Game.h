#pragma once
#include <cstdint>

namespace VOK {

// The game chosen in the menu. FREECELL has no screen: the play scene builds Spider for it.
enum class Game : std::int32_t { SOLITAIRE = 0, SPIDER = 1, FREECELL = 2 };

}  // namespace VOK
