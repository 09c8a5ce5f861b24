#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "spider/SPIType.h"

namespace dealgen {

enum class RuleSet { KlondikeDrawOne, KlondikeDrawThree, SpiderOneSuit, SpiderTwoSuits, SpiderFourSuits };

struct RuleSetInfo {
  RuleSet id;
  const char* option;      // command-line name, e.g. "sol-d1"
  const char* folder;      // library sub-folder
  const char* filePrefix;  // logical file names are filePrefix + "_000" ..
  int cards;               // cards per deal
  int draw;                // Klondike cards per stock press; 0 for Spider
  std::uint64_t seed;      // default generator seed
  int suits;               // Spider suit count; 0 for Klondike
};

inline constexpr std::array<RuleSet, 5> kAllRuleSets = {RuleSet::KlondikeDrawOne, RuleSet::KlondikeDrawThree,
                                                        RuleSet::SpiderOneSuit, RuleSet::SpiderTwoSuits,
                                                        RuleSet::SpiderFourSuits};
inline constexpr int kLibraryFiles = 10;
inline constexpr int kDealsPerFile = 1000;

const RuleSetInfo& ruleSetInfo(RuleSet rules);
std::optional<RuleSet> parseRuleSet(std::string_view option);
// "SOL_D1_003" for file 3 of Klondike draw one.
std::string logicalFileName(RuleSet rules, int file);
inline bool isSpider(RuleSet rules) {
  return rules == RuleSet::SpiderOneSuit || rules == RuleSet::SpiderTwoSuits || rules == RuleSet::SpiderFourSuits;
}
// The rules board's suit count of a Spider rule set (one suit for any other).
VOK::SPIDER::SPIType spiderType(RuleSet rules);
// "sol-d1|sol-d3|spi-d1|spi-d2|spi-d4", for usage and error texts.
std::string ruleSetChoices();

}  // namespace dealgen
