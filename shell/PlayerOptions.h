#pragma once
#include "engine/core/Event.h"

namespace VOK {

// The player's on/off display options, each stored under a key of its own.
enum class PlayerOption { DealNumber, SolWinnability, SpiWinnability, FourColour, LargeIndices, LeftHanded, ReducedMotion };

class PlayerOptions {
 public:
  // The stored value, or the default: the deal number and the winnability dots on, the rest off.
  static bool Get(PlayerOption option);
  // Stores the value and raises Changed(option, on).
  static void Set(PlayerOption option, bool on);
  static eng::Event<PlayerOption, bool>& Changed();
  static const char* Key(PlayerOption option);
};

}  // namespace VOK
