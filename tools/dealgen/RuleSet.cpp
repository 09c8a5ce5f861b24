/*
 * Holds the fixed table of rule sets and answers lookups on it by enum value or by command-line
 * option. Option lists and file names are built from the same rows, so usage texts, parsing and
 * library paths agree.
 */
#include "tools/dealgen/RuleSet.h"

#include <cstdio>

namespace dealgen {

namespace {
// Rows must stand in the order of the RuleSet enumerators, because ruleSetInfo() uses the enum
// value as the index without comparing the id.
constexpr std::array<RuleSetInfo, 5> kInfo = {{
    {RuleSet::KlondikeDrawOne, "sol-d1", "SOLITAIRE", "SOL_D1", 52, 1, 20240101, 0},
    {RuleSet::KlondikeDrawThree, "sol-d3", "SOLITAIRE", "SOL_D3", 52, 3, 20240303, 0},
    {RuleSet::SpiderOneSuit, "spi-d1", "SPIDER", "SPI_D1", 104, 0, 20240505, 1},
    {RuleSet::SpiderTwoSuits, "spi-d2", "SPIDER", "SPI_D2", 104, 0, 20240707, 2},
    {RuleSet::SpiderFourSuits, "spi-d4", "SPIDER", "SPI_D4", 104, 0, 20240909, 4},
}};
}  // namespace

const RuleSetInfo& ruleSetInfo(RuleSet rules) { return kInfo[static_cast<int>(rules)]; }

std::optional<RuleSet> parseRuleSet(std::string_view option) {
  for (const RuleSetInfo& info : kInfo)
    if (option == info.option) return info.id;
  return std::nullopt;
}

VOK::SPIDER::SPIType spiderType(RuleSet rules) {
  if (rules == RuleSet::SpiderTwoSuits) return VOK::SPIDER::SPIType::SPITwoSuit;
  if (rules == RuleSet::SpiderFourSuits) return VOK::SPIDER::SPIType::SPIFourSuit;
  return VOK::SPIDER::SPIType::SPIOneSuit;
}

std::string ruleSetChoices() {
  std::string text;
  // The separator goes in front of each option except the first, which is recognised by the text
  // still being empty.
  for (const RuleSetInfo& info : kInfo) text += (text.empty() ? "" : "|") + std::string(info.option);
  return text;
}

std::string logicalFileName(RuleSet rules, int file) {
  char number[16];
  std::snprintf(number, sizeof number, "_%03d", file);
  return ruleSetInfo(rules).filePrefix + std::string(number);
}

}  // namespace dealgen
