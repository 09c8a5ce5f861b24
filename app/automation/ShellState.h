#pragma once

namespace app {

// Adds the shell's state to the automation dumps: the scene names the splash learnt, the load
// error and the chosen game.
class ShellState {
 public:
  static void install();
};

}  // namespace app
