#pragma once
#include <cstdint>

namespace eng {

// A uniform random source.
class Random {
 public:
  virtual ~Random() = default;
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int range(int minInclusive, int maxExclusive) = 0;
  // A uniform float in [0, 1).
  virtual float value() = 0;
  virtual void seed(std::uint32_t seed) = 0;
};

}  // namespace eng
