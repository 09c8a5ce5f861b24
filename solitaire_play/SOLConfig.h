#pragma once

namespace VOK::SOLITAIRE {

// Fixed numbers of the Klondike screen: column spacing, draw orders and move times.
struct SOLConfig {
  struct SOLDistance {
    // Vertical offset from a tableau card to the card lying on it; isFlip: the lower card is face up.
    static constexpr float Card(bool isFlip) { return isFlip ? -100.0f : -50.0f; }
  };
  struct SOLLayer {
    static constexpr int LayerStart = 530;      // bottom card of a column
    static constexpr int LayerMove = 550;       // first card of a move group or a card in flight
    static constexpr int LayerComplete = 430;   // bottom card of a foundation
  };
  struct SOLMove {
    static constexpr float TimeCardMove = 0.3f;
  };
};

}  // namespace VOK::SOLITAIRE
