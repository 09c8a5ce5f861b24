#pragma once

namespace eng {
class ControllerRegistry;
}

namespace VOK::SPIDER {

// Registers the Spider screen's controller types under their class names for the board template:
// "SPIGamePlayManagerUI", "SPIDeckManagerUI", "SPIDealCard", "SPIDragDrop", "SPIAutoPlay",
// "SPINewGame", "SPIPaneBot", "SPIWinEffect", "SPIExit", "SPISetting", "SPITheme", "SPIRating",
// "SPIMenu".
class SPIScreenRegistry {
 public:
  static void Register(eng::ControllerRegistry& registry);
};

}  // namespace VOK::SPIDER
