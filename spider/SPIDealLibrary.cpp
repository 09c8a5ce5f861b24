/*
 * Loads recorded deals for the three suit counts and lays a chosen one out on a board. Load walks
 * the suit counts; for each, _LoadSet parses the files, turns stored positions into card indices
 * and fills a deal list, a map from deal to solution, and the file places. The deal string links
 * list and map, so both must change together. _Set picks the members of a suit count, and the
 * lookups go through it too.
 */
#include "spider/SPIDealLibrary.h"

#include <optional>

#include "engine/platform/Log.h"
#include "spider/SPIDeck.h"
#include "spider/SPISupply.h"
#include "spider/SPIUtils.h"

namespace VOK::SPIDER {
namespace {

constexpr SPIType kTypes[] = {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit};

const char* SuitText(SPIType type) {
  switch (type) {
    case SPIType::SPITwoSuit: return "two-suit";
    case SPIType::SPIFourSuit: return "four-suit";
    case SPIType::SPIOneSuit:
    default: return "one-suit";
  }
}

}  // namespace

SPIDealLibrary::SPIDealLibrary()
    : _dictKeyToPathD1(SOLITAIRE::DealLibrary::MakeKeyMap("SPI", "D1")),
      _dictKeyToPathD2(SOLITAIRE::DealLibrary::MakeKeyMap("SPI", "D2")),
      _dictKeyToPathD4(SOLITAIRE::DealLibrary::MakeKeyMap("SPI", "D4")) {}

bool SPIDealLibrary::Load(std::string& error) {
  error.clear();
  for (const SPIType type : kTypes) {
    const Set set = _Set(type);
    _ClearSet(set);
    std::string reason;
    if (_LoadSet(type, set, reason)) continue;
    // Files read before the refused one have already added deals, so the set is emptied again to
    // leave no partial library.
    _ClearSet(set);
    eng::log(std::string("Spider: no ") + SuitText(type) + " library, its games use shuffled deals");
    // Reasons of several failed sets are joined with "; ", and an empty string at the end means
    // that all of them loaded.
    error += (error.empty() ? "" : "; ") + reason;
  }
  return error.empty();
}

void SPIDealLibrary::_ClearSet(const Set& set) {
  set.deals->clear();
  set.solutions->clear();
  set.places->Clear();
}

bool SPIDealLibrary::_LoadSet(SPIType type, const Set& set, std::string& error) {
  std::vector<std::string>& deals = *set.deals;
  SolutionMap& solutions = *set.solutions;
  const SOLITAIRE::DealLibrary files(kFolder, *set.keys);
  return files.ReadFiles(
      [&](std::span<const std::uint8_t> data, std::string& reason) {
        std::optional<std::vector<SPIGameRecord>> records = SPIUtils::LoadGame(data, &reason);
        if (!records) return false;
        for (SPIGameRecord& record : *records) {
          // The map and list are keyed by the converted string, while error texts quote the deal
          // as stored in the file.
          std::optional<std::string> deal = SPISupply::DealFromPositions(type, record.deal);
          if (!deal) {
            reason = "its deal \"" + record.deal + "\" holds a card outside the supply";
            return false;
          }
          Solution solution{std::move(record.actions), std::move(record.steps)};
          // The map takes its own copy of the deal string and doubles as the duplicate check. It
          // must come before the push_back below, which moves the string away.
          if (!solutions.emplace(*deal, std::move(solution)).second) {
            reason = "it repeats the deal \"" + record.deal + "\" of an earlier file";
            return false;
          }
          deals.push_back(std::move(*deal));
        }
        // Reached only when each record of the file was accepted, so the places count the same
        // deals as the list.
        set.places->AddFile(static_cast<int>(records->size()));
        return true;
      },
      error);
}

const std::string* SPIDealLibrary::DealAt(SPIType type, int index) const {
  const ConstSet set = _Set(type);
  if (index < 0 || index >= static_cast<int>(set.deals->size())) return nullptr;
  // The pointer refers into the list and is valid until the next Load.
  return &(*set.deals)[static_cast<std::size_t>(index)];
}

bool SPIDealLibrary::LayOutDeal(SPIType type, int index, SPIDeck& deck) const {
  const std::string* deal = DealAt(type, index);
  if (deal == nullptr) return false;
  // at() finds an entry for each listed deal, because _LoadSet adds to the map before the list and
  // _ClearSet empties both.
  const Solution& solution = _Set(type).solutions->at(*deal);
  return deck.ResetFromClearString(*deal, solution.first, solution.second, type);
}

SPIDealLibrary::Set SPIDealLibrary::_Set(SPIType type) {
  switch (type) {
    case SPIType::SPITwoSuit: return {&_dictKeyToPathD2, &_strDeckD2, &_dictDeckD2ToActionD2, &_placesD2};
    case SPIType::SPIFourSuit: return {&_dictKeyToPathD4, &_strDeckD4, &_dictDeckD4ToActionD4, &_placesD4};
    case SPIType::SPIOneSuit:
    default: return {&_dictKeyToPathD1, &_strDeckD1, &_dictDeckD1ToActionD1, &_placesD1};
  }
}

SPIDealLibrary::ConstSet SPIDealLibrary::_Set(SPIType type) const {
  // The non-const overload only takes addresses, and the result is handed on as pointers to const,
  // so the choice of members is written once.
  const Set set = const_cast<SPIDealLibrary*>(this)->_Set(type);
  return {set.deals, set.solutions, set.places};
}

}  // namespace VOK::SPIDER
