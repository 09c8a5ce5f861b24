#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Rank.h"

namespace VOK::CORE {

// The run table shared by both rules engines: every run of consecutive ranks in the order ace,
// 2, ..., king (no wrap from king to ace), keyed by its rank set (the OR of 1 << Rank) and valued
// by its length. 91 entries; a flat array indexed by the 13-bit rank set, 0 meaning no entry.
class RunTable {
 public:
  static constexpr std::size_t kKeyCount = std::size_t{1} << kRankCount;
  using Lengths = std::array<std::int8_t, kKeyCount>;

  static constexpr Lengths Build() {
    constexpr Rank kAceUp[kRankCount] = {Rank::_Ace, Rank::_2, Rank::_3,    Rank::_4,    Rank::_5,
                                         Rank::_6,   Rank::_7, Rank::_8,    Rank::_9,    Rank::_10,
                                         Rank::_Jack, Rank::_Queen, Rank::_King};
    Lengths lengths{};
    for (int start = 0; start < kRankCount; ++start) {
      std::size_t key = 0;
      for (int end = start; end < kRankCount; ++end) {
        key |= std::size_t{1} << static_cast<int>(kAceUp[end]);
        lengths[key] = static_cast<std::int8_t>(end - start + 1);
      }
    }
    return lengths;
  }

  // Length of the run a rank set forms, 0 when it is not a run.
  static constexpr int Length(const Lengths& table, std::uint64_t rankSet) {
    return rankSet < kKeyCount ? table[rankSet] : 0;
  }

  static constexpr int EntryCount(const Lengths& table) {
    int count = 0;
    for (const auto length : table) count += length != 0;
    return count;
  }
};

}  // namespace VOK::CORE
