#pragma once
#include "shell/RuleSet.h"
#include "solitaire_play/SOLRules.h"

namespace VOK::SOLITAIRE {

// The statistics and deal-number rule set of a Klondike draw rule.
inline RuleSet RuleSetOf(SOLRules rules) {
  return rules == SOLRules::ThreeCard ? RuleSet::KlondikeDrawThree : RuleSet::KlondikeDrawOne;
}

}  // namespace VOK::SOLITAIRE
