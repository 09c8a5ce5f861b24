#include "shell/RuleSet.h"

#include "shell/GameConfig.h"

namespace VOK {

std::string RuleSetTitle(RuleSet rules) {
  switch (rules) {
    case RuleSet::KlondikeDrawOne: return "KLONDIKE DRAW 1";
    case RuleSet::KlondikeDrawThree: return "KLONDIKE DRAW 3";
    case RuleSet::SpiderOneSuit: return "SPIDER 1 SUIT";
    case RuleSet::SpiderTwoSuits: return "SPIDER 2 SUITS";
    case RuleSet::SpiderFourSuits: return "SPIDER 4 SUITS";
  }
  return "?";
}

const char* RuleSetStatisticsKey(RuleSet rules) {
  using Key = GameConfig::KEY_STATISTICS;
  switch (rules) {
    case RuleSet::KlondikeDrawOne: return Key::KEY_STATS_SOL_ONE_CARD;
    case RuleSet::KlondikeDrawThree: return Key::KEY_STATS_SOL_THREE_CARD;
    case RuleSet::SpiderOneSuit: return Key::KEY_STATS_SPI_ONE_SUIT;
    case RuleSet::SpiderTwoSuits: return Key::KEY_STATS_SPI_TWO_SUIT;
    case RuleSet::SpiderFourSuits: return Key::KEY_STATS_SPI_FOUR_SUIT;
  }
  return "";
}

// Klondike draw one 1, draw three 3; Spider one suit 5, two suits 6, four suits 7. Every rule set
// has a library; a game whose library failed to load plays a shuffled deal, which has no number.
std::optional<int> RuleSetDealCode(RuleSet rules) {
  switch (rules) {
    case RuleSet::KlondikeDrawOne: return 1;
    case RuleSet::KlondikeDrawThree: return 3;
    case RuleSet::SpiderOneSuit: return 5;
    case RuleSet::SpiderTwoSuits: return 6;
    case RuleSet::SpiderFourSuits: return 7;
  }
  return std::nullopt;
}

std::optional<RuleSet> RuleSetOfDealCode(int code) {
  for (RuleSet rules : kAllRuleSets)
    if (RuleSetDealCode(rules) == code) return rules;
  return std::nullopt;
}

}  // namespace VOK
