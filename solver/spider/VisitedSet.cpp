/*
 * Remembers 64-bit hashes in one flat table; insert, contains and grow share the probe in slotOf,
 * which needs a power-of-two table size and at least one free slot.
 */
#include "solver/spider/VisitedSet.h"

#include <algorithm>
#include <bit>

namespace dealgen {
namespace {

// Zero marks a free slot, so a zero hash is stored as one.
std::uint64_t keyOf(std::uint64_t hash) { return hash == 0 ? 1 : hash; }

}  // namespace

// Rounded up to a power of two for the mask in slotOf: 65536 expected hashes give 131072 slots.
VisitedSet::VisitedSet(std::size_t expected) : slots_(std::bit_ceil(std::max<std::size_t>(expected * 2, 16)), 0) {}

std::size_t VisitedSet::slotOf(std::uint64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = static_cast<std::size_t>(key ^ (key >> 29)) & mask;
  while (slots_[i] != 0 && slots_[i] != key) i = (i + 1) & mask;
  return i;
}

bool VisitedSet::insert(std::uint64_t hash) {
  const std::uint64_t key = keyOf(hash);
  const std::size_t i = slotOf(key);
  if (slots_[i] == key) return false;
  slots_[i] = key;
  // With 16 slots the ninth key gives 18 > 16 and doubles the table, so a probe always meets a
  // free slot.
  if (++count_ * 2 > slots_.size()) grow();
  return true;
}

bool VisitedSet::contains(std::uint64_t hash) const {
  const std::uint64_t key = keyOf(hash);
  return slots_[slotOf(key)] == key;
}

void VisitedSet::clear() {
  std::fill(slots_.begin(), slots_.end(), 0);
  count_ = 0;
}

void VisitedSet::grow() {
  std::vector<std::uint64_t> old(slots_.size() * 2, 0);
  // Swapped before reinserting because slotOf probes slots_; count_ stays, as the keys are the
  // same.
  old.swap(slots_);
  for (const std::uint64_t key : old) {
    if (key != 0) slots_[slotOf(key)] = key;
  }
}

}  // namespace dealgen
