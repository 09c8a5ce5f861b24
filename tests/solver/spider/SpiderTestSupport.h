#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "spider/SPIUtils.h"
#include "tools/dealgen/DealShuffler.h"

namespace dealgen {

// Deal number `number` of the tests' own seed: a shuffled one-suit deck.
inline std::vector<std::uint8_t> testDeal(std::uint64_t number) { return DealShuffler(424242).deal(number, 104); }

// A byte list in the deal library's text form.
inline std::string recordText(const std::vector<std::uint8_t>& bytes) {
  return VOK::SPIDER::SPIUtils::ArrayToStringWithComma(bytes, 0, static_cast<int>(bytes.size()));
}

}  // namespace dealgen
