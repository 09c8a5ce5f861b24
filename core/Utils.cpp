/*
 * Splits 64-bit masks into single bits and supplies the tick that seeds the shuffles; the bit
 * lists are kept per mask in one map for the life of the process.
 */
#include "core/Utils.h"

#include <bit>
#include <chrono>

namespace VOK::CORE {

int Utils::MaskToIndex(std::uint64_t i) {
  // Equivalent to the lookup of the 64 single-bit masks, without the table.
  if (i == 0 || !std::has_single_bit(i)) return -1;
  return std::countr_zero(i);
}

std::vector<std::uint64_t> Utils::GetSets(std::uint64_t i) {
  auto& cache = DicGetSets();
  auto it = cache.find(i);
  if (it == cache.end()) {
    std::vector<std::uint64_t> sets;
    // rest & (~rest + 1) isolates the lowest set bit and rest - 1 clears it: 10 gives 2, then 8.
    for (std::uint64_t rest = i; rest != 0; rest &= rest - 1) sets.push_back(rest & (~rest + 1));
    it = cache.emplace(i, std::move(sets)).first;
  }
  return it->second;
}

std::unordered_map<std::uint64_t, std::vector<std::uint64_t>>& Utils::DicGetSets() {
  static std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> cache;
  return cache;
}

std::int64_t Utils::MillisecondTicks() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace VOK::CORE
