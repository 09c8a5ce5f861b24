/*
 * Shuffles a deal from a generator seeded by the shuffler's seed and the deal number, so any deal
 * can be made without its predecessors.
 */
#include "tools/dealgen/DealShuffler.h"

#include <limits>
#include <random>

#include "solver/SplitMix.h"

namespace dealgen {

namespace {

// Uniform in [0, bound) by rejecting the incomplete top block of the 64-bit range.
std::uint64_t uniformBelow(std::mt19937_64& gen, std::uint64_t bound) {
  // The limit is a multiple of bound, so each remainder is equally likely. Bound must not be zero.
  std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  std::uint64_t v;
  do v = gen();
  while (v >= limit);
  return v % bound;
}

}  // namespace

std::vector<std::uint8_t> DealShuffler::deal(std::uint64_t number, int size) const {
  std::mt19937_64 gen(splitMix(seed_ ^ splitMix(number)));
  std::vector<std::uint8_t> cards(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) cards[i] = static_cast<std::uint8_t>(i);
  // Fisher-Yates from the top: position i swaps with one of 0 to i, itself included.
  for (int i = size - 1; i > 0; --i) {
    auto j = static_cast<int>(uniformBelow(gen, static_cast<std::uint64_t>(i) + 1));
    std::swap(cards[i], cards[j]);
  }
  return cards;
}

}  // namespace dealgen
