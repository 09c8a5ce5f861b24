#pragma once
#include <cstdint>
#include <vector>

#include "core/Card.h"

namespace VOK::CORE {

// A set of cards given as a mask.
class Collection {
 public:
  explicit Collection(std::uint64_t mask) : _mask(mask) {}

  // One card per set bit, in ascending index order.
  std::vector<Card> GetCards() const;

 private:
  std::uint64_t _mask;
};

}  // namespace VOK::CORE
