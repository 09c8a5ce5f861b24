#pragma once
#include <random>

#include "engine/ports/Random.h"

namespace eng {

// Random source over a Mersenne twister; the same seed gives the same sequence.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed = 5489u);
  int range(int minInclusive, int maxExclusive) override;
  float value() override;
  void seed(std::uint32_t seed) override;

 private:
  std::mt19937 engine_;
};

}  // namespace eng
