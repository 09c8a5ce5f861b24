#pragma once
#include "layout/Resolution.h"
#include "spider/SPIType.h"
#include "spider_play/SPIColumnFan.h"

namespace VOK::SPIDER {

// Points, spacing, draw orders and flight times of the Spider screen.
struct SPIConfig {
  struct SPIScore {
    static constexpr int flip = 150;
    static constexpr int undo = 100;
    static constexpr int time = 1;
    // 520, 780, 1040 for one, two, four suits; 0 for another value.
    static int playingToComplete(SPIType type) {
      const int t = static_cast<int>(type);
      return t >= 0 && t <= 2 ? 520 + 260 * t : 0;
    }
    // 50, 100, 150 for one, two, four suits; 0 for another value.
    static int hint(SPIType type) {
      const int t = static_cast<int>(type);
      return t >= 0 && t <= 2 ? 50 + 50 * t : 0;
    }
  };
  // The vertical offset a card adds to every card above it in its column.
  struct SPIDistance {
    static constexpr float distanceCardPortrait = -45.0f;
    static float Card(Resolution resolution, bool isFlip) {
      if (resolution == Resolution::Landscape) return isFlip ? -80.0f : -20.0f;
      return isFlip ? -100.0f : distanceCardPortrait;
    }
    // Under large indices a column that would run past the board's bottom is squeezed: its
    // face-down cards first, down to a sliver of their backs, then its face-up cards evenly.
    static SPIColumnFan::Spacing LargeIndexSpacing(Resolution resolution) {
      if (resolution == Resolution::Landscape) return {20.0f, 80.0f, 10.0f, 12.0f};
      return {-distanceCardPortrait, 100.0f, 20.0f, 12.0f};
    }
    // The card scale of the orientation, applied to offsets of cards on the top-level surface.
    static float squareScaleCard(Resolution resolution) { return resolution == Resolution::Landscape ? 0.4f : 0.28f; }
  };
  struct SPILayer {
    static constexpr int layerCardStart = 100;
    static constexpr int layerMoving = 300;
    static constexpr int layerDeal = 400;
    static constexpr int layerFlight = 500;
  };
  struct SPIMove {
    static constexpr float TimePlayToPlay = 0.3f;
    static constexpr float TimeCompleteToPlay = 0.3f;
    static constexpr float TimePlayToComplete = 0.4f;
    static constexpr float TimeDeckToPlay = 0.3f;
  };
};

}  // namespace VOK::SPIDER
