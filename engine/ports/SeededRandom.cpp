/*
 * Draws all numbers from one engine, so each draw shifts those that follow.
 */
#include "engine/ports/SeededRandom.h"

namespace eng {

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

int SeededRandom::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes its upper bound: range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(engine_);
}

float SeededRandom::value() {
  std::uniform_real_distribution<float> dist(0.0f, 1.0f);
  const float v = dist(engine_);
  // Float rounding can produce 1.0, which the range excludes.
  return v < 1.0f ? v : 0.0f;
}

void SeededRandom::seed(std::uint32_t seed) { engine_.seed(seed); }

}  // namespace eng
