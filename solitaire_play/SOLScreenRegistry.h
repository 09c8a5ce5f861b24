#pragma once

namespace eng {
class ControllerRegistry;
}

namespace VOK::SOLITAIRE {

// Registers the Klondike screen's controller types under their class names, for the board
// template document: "SOLGamePlayManager", "SOLDealCard", "SOLDeckUIManager", "SOLFlipCard",
// "SOLDragDropCard", "SOLHint",
// "SOLAutoDone", "SOLAutoPlay", "SOLOutOfMove".
class SOLScreenRegistry {
 public:
  static void Register(eng::ControllerRegistry& registry);
};

}  // namespace VOK::SOLITAIRE
