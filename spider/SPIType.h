#pragma once
#include <cstdint>

namespace VOK::SPIDER {

// The suit count of a Spider game.
enum class SPIType : std::int32_t { SPIOneSuit = 0, SPITwoSuit = 1, SPIFourSuit = 2 };

}  // namespace VOK::SPIDER
