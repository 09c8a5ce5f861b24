#pragma once
#include <array>
#include <optional>
#include <string>

namespace VOK {

// The five rule sets the games offer. Statistics are kept per rule set and every library deal's
// number starts with the code of its rule set.
enum class RuleSet : int { KlondikeDrawOne = 0, KlondikeDrawThree = 1, SpiderOneSuit = 2, SpiderTwoSuits = 3, SpiderFourSuits = 4 };

constexpr int kRuleSetCount = 5;

constexpr std::array<RuleSet, kRuleSetCount> kAllRuleSets = {RuleSet::KlondikeDrawOne, RuleSet::KlondikeDrawThree,
                                                             RuleSet::SpiderOneSuit, RuleSet::SpiderTwoSuits,
                                                             RuleSet::SpiderFourSuits};
constexpr std::array<RuleSet, 2> kKlondikeRuleSets = {RuleSet::KlondikeDrawOne, RuleSet::KlondikeDrawThree};
constexpr std::array<RuleSet, 3> kSpiderRuleSets = {RuleSet::SpiderOneSuit, RuleSet::SpiderTwoSuits,
                                                    RuleSet::SpiderFourSuits};

// The title shown on the statistics pages ("KLONDIKE DRAW 1").
std::string RuleSetTitle(RuleSet rules);
// The storage key of the rule set's statistics.
const char* RuleSetStatisticsKey(RuleSet rules);
// The leading digit of the rule set's deal numbers; none for a value outside the rule sets.
std::optional<int> RuleSetDealCode(RuleSet rules);
std::optional<RuleSet> RuleSetOfDealCode(int code);

}  // namespace VOK
