#include "shell/PlayerOptions.h"

#include "storage/IOManager.h"

namespace VOK {

const char* PlayerOptions::Key(PlayerOption option) {
  switch (option) {
    case PlayerOption::DealNumber: return "KEY_SHOW_DEAL_NUMBER";
    case PlayerOption::SolWinnability: return "KEY_SOL_WINNABILITY";
    case PlayerOption::SpiWinnability: return "KEY_SPI_WINNABILITY";
    case PlayerOption::FourColour: return "KEY_FOUR_COLOUR_DECK";
    case PlayerOption::LargeIndices: return "KEY_LARGE_INDICES";
    case PlayerOption::LeftHanded: return "KEY_LEFT_HANDED";
    case PlayerOption::ReducedMotion: return "KEY_REDUCED_MOTION";
  }
  return "";
}

namespace {

bool DefaultOf(PlayerOption option) {
  return option == PlayerOption::DealNumber || option == PlayerOption::SolWinnability ||
         option == PlayerOption::SpiWinnability;
}

}  // namespace

bool PlayerOptions::Get(PlayerOption option) { return CORE::IOManager::Instance().GetBool(Key(option), DefaultOf(option)); }

void PlayerOptions::Set(PlayerOption option, bool on) {
  CORE::IOManager::Instance().Set(Key(option), on, true);
  Changed().raise(option, on);
}

eng::Event<PlayerOption, bool>& PlayerOptions::Changed() {
  static eng::Event<PlayerOption, bool> changed;
  return changed;
}

}  // namespace VOK
