#pragma once
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace VOK::CORE {

// Mask helpers and shuffling shared by both games; base of SOLUtils and SPIUtils.
class Utils {
 public:
  // Bit number of a single-bit mask; -1 for 0 or for more than one bit.
  static int MaskToIndex(std::uint64_t i);
  // The single-bit masks of i, lowest first, as a list the caller owns.
  static std::vector<std::uint64_t> GetSets(std::uint64_t i);

  // The elements of list in random order; list is left empty.
  template <class T>
  static std::vector<T> Randomize(std::vector<T>& list) {
    return Shuffled(list, _CallCount);
  }

 protected:
  // Seeds from the millisecond tick plus a call counter, so two shuffles in one millisecond differ.
  template <class T>
  static std::vector<T> Shuffled(std::vector<T>& list, int& callCount) {
    callCount = (callCount + 1) % 10000;
    std::mt19937 rng(static_cast<std::uint32_t>(MillisecondTicks() + callCount));
    std::vector<T> result;
    result.reserve(list.size());
    while (!list.empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
      const auto at = list.begin() + static_cast<std::ptrdiff_t>(pick(rng));
      result.push_back(std::move(*at));
      list.erase(at);
    }
    return result;
  }

  static std::int64_t MillisecondTicks();

 private:
  static std::unordered_map<std::uint64_t, std::vector<std::uint64_t>>& DicGetSets();
  static inline int _CallCount = 0;
};

}  // namespace VOK::CORE
