#pragma once

namespace eng::sdl {

// Puts real SDL events on SDL's queue, as the platform would (drawing-pixel positions for
// the mouse equal window points without high DPI). For end-to-end tests of the event path.
class SdlSyntheticEvents {
 public:
  enum class Mouse { Down, Move, Up };
  enum class Key { Escape, AndroidBack };
  enum class Lifecycle { WillEnterBackground, DidEnterForeground, Quit };

  static bool mouse(Mouse kind, int x, int y);
  // A finger at a position given as a fraction (0..1) of the window.
  static bool finger(Mouse kind, long long fingerId, float x, float y);
  static bool key(Key key);
  static bool lifecycle(Lifecycle event);
};

}  // namespace eng::sdl
