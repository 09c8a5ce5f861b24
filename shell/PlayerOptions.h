#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace VOK {

// The on/off switches of the settings popup's options page. The two winnability switches are one
// per game; the others apply to both games.
enum class PlayerOption { DealNumber, SolWinnability, SpiWinnability, FourColour, LargeIndices, LeftHanded, ReducedMotion };

// Every switch is a stored bool under a key of its own. Unset, a switch keeps today's look: the
// deal number and the winnability dots on, the four comfort options off.
class PlayerOptions {
 public:
  static bool Get(PlayerOption option);
  // Stores the value at once and raises Changed(option, on), even when it did not change.
  static void Set(PlayerOption option, bool on);
  static void Toggle(PlayerOption option) { Set(option, !Get(option)); }
  static eng::Event<PlayerOption, bool>& Changed();

  static const char* Key(PlayerOption option);
  static bool Default(PlayerOption option);
  // The option's name as scene documents spell it ("FourColour"), and back.
  static const char* Name(PlayerOption option);
  static std::optional<PlayerOption> FromName(const std::string& name);
};

}  // namespace VOK
