#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dealgen {

enum class RuleSet { KlondikeDrawOne, KlondikeDrawThree, SpiderOneSuit };

struct RuleSetInfo {
  RuleSet id;
  const char* option;      // command-line name, e.g. "sol-d1"
  const char* folder;      // library sub-folder
  const char* filePrefix;  // logical file names are filePrefix + "_000" ..
  int cards;               // cards per deal
  int draw;                // Klondike cards per stock press; 0 for Spider
  std::uint64_t seed;      // default generator seed
};

inline constexpr std::array<RuleSet, 3> kAllRuleSets = {RuleSet::KlondikeDrawOne, RuleSet::KlondikeDrawThree,
                                                        RuleSet::SpiderOneSuit};
inline constexpr int kLibraryFiles = 10;
inline constexpr int kDealsPerFile = 1000;

const RuleSetInfo& ruleSetInfo(RuleSet rules);
std::optional<RuleSet> parseRuleSet(std::string_view option);
// "SOL_D1_003" for file 3 of Klondike draw one.
std::string logicalFileName(RuleSet rules, int file);
inline bool isSpider(RuleSet rules) { return rules == RuleSet::SpiderOneSuit; }

}  // namespace dealgen
