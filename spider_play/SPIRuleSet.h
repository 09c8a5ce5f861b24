#pragma once
#include "shell/RuleSet.h"
#include "spider/SPIType.h"

namespace VOK::SPIDER {

// The statistics rule set of a Spider suit count.
inline RuleSet RuleSetOf(SPIType type) {
  switch (type) {
    case SPIType::SPITwoSuit: return RuleSet::SpiderTwoSuits;
    case SPIType::SPIFourSuit: return RuleSet::SpiderFourSuits;
    default: return RuleSet::SpiderOneSuit;
  }
}

}  // namespace VOK::SPIDER
