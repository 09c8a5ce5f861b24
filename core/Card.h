#pragma once
#include <cstdint>
#include <string>

#include "core/Rank.h"
#include "core/Suit.h"

namespace VOK::CORE {

// One playing card: index = 4 * rank + suit (0..51), mask = 1 << index. A small immutable
// value; every index occurs once on a board, so equal cards are the same card.
class Card {
 public:
  // The unusable card: index -1, mask 0.
  Card() = default;
  explicit Card(int index);
  explicit Card(std::uint64_t mask);

  static bool ValidIndex(int index) { return index >= 0 && index < 52; }

  int Index() const { return _index; }
  std::uint64_t Mask() const { return _mask; }
  Suit SuitIndex() const { return _suit; }
  Rank RankIndex() const { return _rank; }
  int RankValue() const;
  std::string Name() const;

  bool operator==(const Card&) const = default;

 private:
  std::int32_t _index = -1;
  std::uint64_t _mask = 0;
  Suit _suit = Suit::_Spade;
  Rank _rank = Rank::_3;
};

}  // namespace VOK::CORE
