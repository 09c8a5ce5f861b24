#pragma once
#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solitaire/DealLibrary.h"
#include "solitaire/LibraryIndex.h"
#include "spider/SPIType.h"

namespace VOK::SPIDER {

class SPIDeck;

// The Spider deal library: three file sets (one, two and four suits), each read once into its
// deal list in file and record order, each deal with its solution and its one-card steps. Two-
// and four-suit files store each card as its place in the suit count's supply (SPISupply); the
// lists hold the card indices the board reads.
class SPIDealLibrary {
 public:
  using KeyMap = SOLITAIRE::DealLibrary::KeyMap;
  // (solution string, one-card step string) of one deal.
  using Solution = std::pair<std::string, std::string>;
  using SolutionMap = std::unordered_map<std::string, Solution>;

  static constexpr const char* kFolder = "SPIDER";

  // "D1_000" .. "D1_009" naming "SPI_D1_000" .. "SPI_D1_009"; likewise "D2_..." and "D4_...".
  SPIDealLibrary();

  // Reads every file of the three sets in key order. A missing or refused file, or a deal met
  // before in its set, empties that set only (its games fall back to shuffled deals); the reason
  // is logged. True when every set loaded; otherwise false with the reasons in error.
  bool Load(std::string& error);

  // Whether games of the suit count can take a library deal, and how many there are.
  bool HasDeals(SPIType type) const { return DealCount(type) > 0; }
  int DealCount(SPIType type) const { return static_cast<int>(_Set(type).deals->size()); }
  // The deal strings of the suit count, in library order (empty when none are loaded).
  const std::vector<std::string>& Deals(SPIType type) const { return *_Set(type).deals; }
  // The deal string of library index `index` of the suit count; nullptr outside the list.
  const std::string* DealAt(SPIType type, int index) const;
  // Lays library deal `index` of the suit count out on `deck`, with its solution and one-card
  // steps (SPIDeck::ResetFromClearString). False, leaving the deck untouched, when the index is
  // outside the list; false too when the board refuses the record.
  bool LayOutDeal(SPIType type, int index, SPIDeck& deck) const;
  // Where each deal of the suit count's list lies in its files (empty when none are loaded).
  const SOLITAIRE::LibraryIndex& Places(SPIType type) const { return *_Set(type).places; }

  const KeyMap& KeyToPathD1() const { return _dictKeyToPathD1; }
  const KeyMap& KeyToPathD2() const { return _dictKeyToPathD2; }
  const KeyMap& KeyToPathD4() const { return _dictKeyToPathD4; }
  const std::vector<std::string>& DeckD1() const { return _strDeckD1; }
  const SolutionMap& DeckD1ToActionD1() const { return _dictDeckD1ToActionD1; }
  const std::vector<std::string>& DeckD2() const { return _strDeckD2; }
  const SolutionMap& DeckD2ToActionD2() const { return _dictDeckD2ToActionD2; }
  const std::vector<std::string>& DeckD4() const { return _strDeckD4; }
  const SolutionMap& DeckD4ToActionD4() const { return _dictDeckD4ToActionD4; }

 private:
  struct Set {
    const KeyMap* keys;
    std::vector<std::string>* deals;
    SolutionMap* solutions;
    SOLITAIRE::LibraryIndex* places;
  };
  struct ConstSet {
    const std::vector<std::string>* deals;
    const SolutionMap* solutions;
    const SOLITAIRE::LibraryIndex* places;
  };

  static bool _LoadSet(SPIType type, const Set& set, std::string& error);
  static void _ClearSet(const Set& set);
  Set _Set(SPIType type);
  ConstSet _Set(SPIType type) const;

  KeyMap _dictKeyToPathD1;
  KeyMap _dictKeyToPathD2;
  KeyMap _dictKeyToPathD4;
  std::vector<std::string> _strDeckD1;
  SolutionMap _dictDeckD1ToActionD1;
  std::vector<std::string> _strDeckD2;
  SolutionMap _dictDeckD2ToActionD2;
  std::vector<std::string> _strDeckD4;
  SolutionMap _dictDeckD4ToActionD4;
  SOLITAIRE::LibraryIndex _placesD1, _placesD2, _placesD4;
};

}  // namespace VOK::SPIDER
