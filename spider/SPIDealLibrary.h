#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solitaire/DealLibrary.h"

namespace VOK::SPIDER {

// The Spider deal library: the one-suit file set (and a second set that names no files), read
// once into the deal lists in file and record order, each deal with its solution and its
// one-card steps.
class SPIDealLibrary {
 public:
  using KeyMap = SOLITAIRE::DealLibrary::KeyMap;
  // (solution string, one-card step string) of one deal.
  using Solution = std::pair<std::string, std::string>;
  using SolutionMap = std::unordered_map<std::string, Solution>;

  static constexpr const char* kFolder = "SPIDER";

  // "D1_000" .. "D1_009" naming "SPI_D1_000" .. "SPI_D1_009"; the second set is empty.
  SPIDealLibrary();

  // Reads every file of both sets in key order. A missing or refused file, or a deal met before
  // (in any file), stops loading: the library is left empty and false returned with the reason,
  // which is also logged.
  bool Load(std::string& error);

  const KeyMap& KeyToPathD1() const { return _dictKeyToPathD1; }
  const KeyMap& KeyToPathD2() const { return _dictKeyToPathD2; }
  const std::vector<std::string>& DeckD1() const { return _strDeckD1; }
  const SolutionMap& DeckD1ToActionD1() const { return _dictDeckD1ToActionD1; }
  const std::vector<std::string>& DeckD2() const { return _strDeckD2; }
  const SolutionMap& DeckD2ToActionD2() const { return _dictDeckD2ToActionD2; }

 private:
  static bool _LoadSet(const KeyMap& keys, std::vector<std::string>& deals, SolutionMap& solutions,
                       std::string& error);
  void _Clear();

  KeyMap _dictKeyToPathD1;
  KeyMap _dictKeyToPathD2;
  std::vector<std::string> _strDeckD1;
  SolutionMap _dictDeckD1ToActionD1;
  std::vector<std::string> _strDeckD2;
  SolutionMap _dictDeckD2ToActionD2;
};

}  // namespace VOK::SPIDER
