/*
 * Ties each switch to its name, storage key and default in one table, and reads and writes the
 * values through IOManager. Lookups by option go through Info, and Set ends by raising the one
 * shared Changed event.
 */
#include "shell/PlayerOptions.h"

#include <array>

#include "shell/GameConfig.h"
#include "storage/IOManager.h"

namespace VOK {
namespace {

struct OptionInfo {
  PlayerOption option;
  const char* name;
  const char* key;
  bool defaultOn;
};

using Opt = GameConfig::KEY_OPTIONS;

// The array size has to match the rows: one more would add a zeroed entry whose null name FromName
// would compare. Changing a key leaves a player's saved choice behind under the old one.
constexpr std::array<OptionInfo, 7> kOptions{{
    {PlayerOption::DealNumber, "DealNumber", GameConfig::KEY_DEAL::KEY_SHOW_DEAL_NUMBER, true},
    {PlayerOption::SolWinnability, "SolWinnability", GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_WINNABILITY, true},
    {PlayerOption::SpiWinnability, "SpiWinnability", Opt::KEY_SPI_WINNABILITY, true},
    {PlayerOption::FourColour, "FourColour", Opt::KEY_FOUR_COLOUR_DECK, false},
    {PlayerOption::LargeIndices, "LargeIndices", Opt::KEY_LARGE_INDICES, false},
    {PlayerOption::LeftHanded, "LeftHanded", Opt::KEY_LEFT_HANDED, false},
    {PlayerOption::ReducedMotion, "ReducedMotion", Opt::KEY_REDUCED_MOTION, false},
}};

// An option missing from the table falls back to the first entry, so it would read and write the
// deal number switch.
const OptionInfo& Info(PlayerOption option) {
  for (const OptionInfo& info : kOptions)
    if (info.option == option) return info;
  return kOptions[0];
}

}  // namespace

bool PlayerOptions::Get(PlayerOption option) {
  const OptionInfo& info = Info(option);
  return CORE::IOManager::Instance().GetBool(info.key, info.defaultOn);
}

void PlayerOptions::Set(PlayerOption option, bool on) {
  CORE::IOManager::Instance().Set(Info(option).key, on, true);
  // Raised after the store, so a listener that calls Get sees the new value.
  Changed().raise(option, on);
}

eng::Event<PlayerOption, bool>& PlayerOptions::Changed() {
  static eng::Event<PlayerOption, bool> event;
  return event;
}

const char* PlayerOptions::Key(PlayerOption option) { return Info(option).key; }

bool PlayerOptions::Default(PlayerOption option) { return Info(option).defaultOn; }

const char* PlayerOptions::Name(PlayerOption option) { return Info(option).name; }

// The match is exact and case-sensitive: "FourColour" is found, "fourcolour" gives nullopt.
std::optional<PlayerOption> PlayerOptions::FromName(const std::string& name) {
  for (const OptionInfo& info : kOptions)
    if (name == info.name) return info.option;
  return std::nullopt;
}

}  // namespace VOK
