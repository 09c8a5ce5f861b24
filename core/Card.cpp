/*
 * Converts between a card's index and its one-bit mask, and asks the shared Controller for rank
 * values and names.
 */
#include "core/Card.h"

#include "core/Controller.h"
#include "core/Utils.h"

namespace VOK::CORE {

// Index 50 gives suit 50 % 4 = 2 and rank 50 / 4 = 12; the check keeps the shift in range.
Card::Card(int index)
    : _index(index),
      _mask(ValidIndex(index) ? (std::uint64_t{1} << index) : 0),
      _suit(static_cast<Suit>(index % 4)),
      _rank(static_cast<Rank>(index / 4)) {}

Card::Card(std::uint64_t mask) : _index(Utils::MaskToIndex(mask)) {
  if (!ValidIndex(_index)) return;  // keeps mask 0, spade, three
  _mask = std::uint64_t{1} << _index;
  _suit = static_cast<Suit>(_index % 4);
  _rank = static_cast<Rank>(_index / 4);
}

int Card::RankValue() const { return Controller::Instance().GetRankValue(_rank); }

std::string Card::Name() const { return Controller::Instance().CardName(_index); }

}  // namespace VOK::CORE
