#pragma once
#include "engine/math/Vec3.h"
#include "layout/Resolution.h"

namespace VOK::SPIDER {

// The board elements of the Spider screen that the scale table knows.
enum class SPINameUI : int {
  BoardInTop = 0, ParentDeck = 1, Deck1 = 2, Deck2, Deck3, Deck4, Deck5,
  CardStay1 = 7, CardComplete1 = 17
};

// The stock images' scale per orientation: 0.28 in portrait, 0.4 in landscape.
struct SPIScaleObject {
  static eng::Vec3 GetScale(Resolution resolution, SPINameUI) {
    const float s = resolution == Resolution::Landscape ? 0.4f : 0.28f;
    return {s, s, 0.0f};
  }
};

}  // namespace VOK::SPIDER
