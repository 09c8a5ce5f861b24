#pragma once
#include <cstdint>

namespace dealgen {

// One solver step: a row dealt from the stock, or `count` cards from the top of column `from`
// onto column `to`. `oneCard` marks the top-card-only move into an empty column.
struct SpiderMove {
  std::uint8_t from = 0;
  std::uint8_t to = 0;
  std::uint8_t count = 0;
  bool oneCard = false;
  bool deal = false;

  static SpiderMove dealRow() { return SpiderMove{0, 0, 0, false, true}; }
  static SpiderMove cards(int from, int to, int count, bool oneCard = false) {
    return SpiderMove{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                      static_cast<std::uint8_t>(count), oneCard, false};
  }
  bool operator==(const SpiderMove&) const = default;
};

}  // namespace dealgen
