#pragma once
#include <optional>
#include <string>

#include "spider/SPIType.h"

namespace dealgen {

// Replays a Spider library record (text form: deal, solution, one-card steps) on a fresh rules
// board of the suit count and checks it as the deal library needs it: a complete deal (the 104
// supply positions, each once; for one suit these are the card indices), at most 255 steps,
// one-card steps only into empty columns, every completed run taken to a foundation by the very
// next steps, and a won board at the end. The reason it is bad, or nothing when the record is good.
std::optional<std::string> checkSpiderRecord(const std::string& dealString, const std::string& actionString,
                                             const std::string& stepString,
                                             VOK::SPIDER::SPIType type = VOK::SPIDER::SPIType::SPIOneSuit);

}  // namespace dealgen
