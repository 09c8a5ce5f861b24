#pragma once
#include <map>
#include <string>

#include "core/Rank.h"
#include "core/Suit.h"

namespace VOK::CORE {

// The card registry: card names for diagnostics and the rank values a game registers.
class Controller {
 public:
  static Controller& Instance();

  std::string CardName(int index) const;
  int GetRankValue(Rank r) const;
  void SetRankValue(Rank r, int val) { RankValues[r] = val; }
  void SetSuitValue(Suit s, int val) { SuitValues[s] = val; }

  std::map<int, std::string> CardNames;
  std::map<Rank, int> RankValues;
  std::map<Suit, int> SuitValues;

 private:
  Controller();
};

}  // namespace VOK::CORE
