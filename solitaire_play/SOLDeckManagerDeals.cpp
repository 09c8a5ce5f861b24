/*
 * Converts between an index in the loaded library and a deal number made from rule set, file and
 * record, using the same LibraryIndex in both directions. _TakeNextDeal picks the index for
 * _NewGame.
 */
#include <utility>

#include "engine/platform/Log.h"
#include "shell/DealNumber.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLRuleSet.h"

// Deal numbers: a library deal's rule and place in the files, and the deal a number names.
namespace VOK::SOLITAIRE {

std::optional<std::int32_t> SOLDeckManager::GetDealNumber(SOLRules rules, int index) const {
  // Also refuses every index when the library failed to load, as its list is then empty.
  if (index < 0 || index >= static_cast<int>(GetLibraryDeals(rules).size())) return std::nullopt;
  const std::optional<LibraryIndex::Place> place = _Places(rules).PlaceOf(index);
  if (!place) return std::nullopt;
  return DealNumber::Of({RuleSetOf(rules), place->file, place->record});
}

std::optional<SOLDeckManager::LibraryDeal> SOLDeckManager::FindDeal(std::int32_t number) const {
  const std::optional<DealPlace> place = DealNumber::PlaceOf(number);
  if (!place) return std::nullopt;
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    if (RuleSetOf(rules) != place->rules) continue;
    const std::optional<int> index = _Places(rules).IndexOf({place->file, place->record});
    if (index && *index < static_cast<int>(GetLibraryDeals(rules).size())) return LibraryDeal{rules, *index};
  }
  return std::nullopt;
}

std::optional<std::int32_t> SOLDeckManager::GetCurrentDealNumber() {
  SOLDataManager& data = _Data();
  // A stored value of zero or less means a deal without a number and ends the search, so the
  // stored position cannot lend a shuffled deal a wrong number.
  if (std::optional<std::int32_t> stored = data.GetDealNumber()) return *stored > 0 ? stored : std::nullopt;
  // A game dealt before deal numbers were kept: its library place is the stored deal position.
  return GetDealNumber(data.RulesPlaying(), data.GetIndexDeckCanWin());
}

int SOLDeckManager::_TakeNextDeal(int count) {
  // Cleared before it is checked, so a choice counts for one deal even when refused. With count 5,
  // choice 4 is used and 5 becomes random.
  const std::optional<int> chosen = std::exchange(_nextDeal, std::nullopt);
  if (count <= 0) return -1;
  if (chosen && *chosen >= 0 && *chosen < count) return *chosen;
  if (chosen) eng::log("SOLDeckManager: there is no library deal " + std::to_string(*chosen) + "; a random deal is played");
  return _random->range(0, count);
}

}  // namespace VOK::SOLITAIRE
