#pragma once
#include "shell/Game.h"

namespace VOK::SPIDER {

// The Spider side of the menu's game choice: choosing Spider drops a pending solution replay
// (the flag is cleared and the game marked not saved, so the screen deals afresh).
class SPIMenuChoice {
 public:
  static void OnGameChosen(Game game);
  // Subscribes OnGameChosen to the menu's GameChosen event once per process.
  static void Subscribe();
};

}  // namespace VOK::SPIDER
