#include <utility>

#include "engine/platform/Log.h"
#include "shell/DealNumber.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIRuleSet.h"

// Deal numbers: a library deal's suit count and place in the files, and the deal a number names.
namespace VOK::SPIDER {
namespace {

constexpr SPIType kTypes[] = {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit};

}  // namespace

std::optional<std::int32_t> SPIDeckManager::GetDealNumber(SPIType type, int index) const {
  if (index < 0 || index >= _library.DealCount(type)) return std::nullopt;
  const std::optional<SOLITAIRE::LibraryIndex::Place> place = _library.Places(type).PlaceOf(index);
  if (!place) return std::nullopt;
  return DealNumber::Of({RuleSetOf(type), place->file, place->record});
}

std::optional<SPIDeckManager::LibraryDeal> SPIDeckManager::FindDeal(std::int32_t number) const {
  const std::optional<DealPlace> place = DealNumber::PlaceOf(number);
  if (!place) return std::nullopt;
  for (SPIType type : kTypes) {
    if (RuleSetOf(type) != place->rules) continue;
    const std::optional<int> index = _library.Places(type).IndexOf({place->file, place->record});
    if (index && *index < _library.DealCount(type)) return LibraryDeal{type, *index};
  }
  return std::nullopt;
}

std::optional<std::int32_t> SPIDeckManager::GetCurrentDealNumber() {
  if (std::optional<std::int32_t> stored = _data.GetDealNumber()) return *stored > 0 ? stored : std::nullopt;
  // A game dealt before deal numbers were kept: its library place is the stored deal position.
  return GetDealNumber(_data.TypePlaying(), _data.GetIndexDeckCanWin());
}

int SPIDeckManager::_TakeNextDeal(int count) {
  const std::optional<int> chosen = std::exchange(_nextDeal, std::nullopt);
  if (chosen && *chosen >= 0 && *chosen < count) return *chosen;
  if (chosen) eng::log("SPIDeckManager: there is no library deal " + std::to_string(*chosen) + "; a random deal is played");
  return _random->range(0, count);
}

}  // namespace VOK::SPIDER
