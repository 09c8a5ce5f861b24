#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Rank.h"
#include "core/Suit.h"

namespace VOK::SPIDER {

// One Spider card, index 0..415: suit = index / 104, rank = index % 13 (0 ace .. 12 king).
// A small value; every index occurs once on a board, so equal cards are the same card.
class SPICard {
 public:
  static constexpr int kIndexCount = 416;
  static constexpr int kSuitBlock = 104;
  static constexpr int kRankCount = 13;

  // The unusable card: index -1.
  SPICard() = default;
  explicit constexpr SPICard(int index) : _index(ValidIndex(index) ? index : -1) {}

  static constexpr bool ValidIndex(int index) { return index >= 0 && index < kIndexCount; }

  constexpr int Index() const { return _index; }
  // The unusable card reads as the ace of spades.
  CORE::Suit SuitIndex() const { return _index < 0 ? CORE::Suit::_Spade : _DicSuits[SuitNumber()]; }
  CORE::Rank RankIndex() const { return _index < 0 ? CORE::Rank::_Ace : _DicRanks[RankOrder()]; }
  // Position in the run order: 0 ace, 1 two, .. 12 king; one below is one less.
  constexpr int RankOrder() const { return _index % kRankCount; }
  constexpr int SuitNumber() const { return _index / kSuitBlock; }
  // The registry name, empty until SPIController.Initialize has run.
  std::string Name() const;

  constexpr bool operator==(const SPICard&) const = default;

  static const std::array<CORE::Suit, 4> _DicSuits;
  static const std::array<CORE::Rank, 13> _DicRanks;

 private:
  std::int32_t _index = -1;
};

}  // namespace VOK::SPIDER
