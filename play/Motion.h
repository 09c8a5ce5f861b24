#pragma once

namespace VOK::PLAY {

// How much the game screens move. With the reduced-motion option on, card moves, deals and flips
// take half their time, nothing shakes and the win celebration gives way to the win board.
// Read at each use, so a change applies to the next move on the screen shown.
struct Motion {
  static bool Reduced();
  // A card move, deal or flip time: the time itself, or half of it with reduced motion.
  static float Card(float seconds) { return Reduced() ? seconds * 0.5f : seconds; }
  static bool Shakes() { return !Reduced(); }
  static bool Celebrates() { return !Reduced(); }
};

}  // namespace VOK::PLAY
