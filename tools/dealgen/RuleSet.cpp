#include "tools/dealgen/RuleSet.h"

#include <cstdio>

namespace dealgen {

namespace {
constexpr std::array<RuleSetInfo, 3> kInfo = {{
    {RuleSet::KlondikeDrawOne, "sol-d1", "SOLITAIRE", "SOL_D1", 52, 1, 20240101},
    {RuleSet::KlondikeDrawThree, "sol-d3", "SOLITAIRE", "SOL_D3", 52, 3, 20240303},
    {RuleSet::SpiderOneSuit, "spi-d1", "SPIDER", "SPI_D1", 104, 0, 20240505},
}};
}  // namespace

const RuleSetInfo& ruleSetInfo(RuleSet rules) { return kInfo[static_cast<int>(rules)]; }

std::optional<RuleSet> parseRuleSet(std::string_view option) {
  for (const RuleSetInfo& info : kInfo)
    if (option == info.option) return info.id;
  return std::nullopt;
}

std::string logicalFileName(RuleSet rules, int file) {
  char number[16];
  std::snprintf(number, sizeof number, "_%03d", file);
  return ruleSetInfo(rules).filePrefix + std::string(number);
}

}  // namespace dealgen
