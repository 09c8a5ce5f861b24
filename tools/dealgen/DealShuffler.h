#pragma once
#include <cstdint>
#include <vector>

namespace dealgen {

// Reproducible uniform shuffles: deal number i of a seed is always the same permutation,
// on any platform and standard library (the generator's output is fixed by the standard
// and the uniform draw is our own).
class DealShuffler {
 public:
  explicit DealShuffler(std::uint64_t seed) : seed_(seed) {}
  // A uniformly shuffled copy of 0 .. size-1.
  std::vector<std::uint8_t> deal(std::uint64_t number, int size) const;

 private:
  std::uint64_t seed_;
};

}  // namespace dealgen
