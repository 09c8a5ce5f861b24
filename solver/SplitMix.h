#pragma once
#include <cstdint>

namespace dealgen {

// A 64-bit finaliser that spreads every input bit over the whole word: for deal seeds and
// board hashes.
constexpr std::uint64_t splitMix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace dealgen
