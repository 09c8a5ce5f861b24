#pragma once
#include "engine/core/Event.h"

namespace VOK {

// TEMPORARY until the settings switches land on main: the player's on/off options.
enum class PlayerOption { DealNumber, SolWinnability, SpiWinnability, FourColour, LargeIndices, LeftHanded, ReducedMotion };

class PlayerOptions {
 public:
  static bool Get(PlayerOption option);
  static void Set(PlayerOption option, bool on);
  static eng::Event<PlayerOption, bool>& Changed();
  static const char* Key(PlayerOption option);
};

}  // namespace VOK
