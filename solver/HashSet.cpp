/*
 * A key's home slot comes from its bits, and collisions walk on to the next slot, wrapping at the
 * end. The capacity is a power of two, so a mask does the wrapping. Keys are never removed singly,
 * so a walk may stop at the first free slot.
 */
#include "solver/HashSet.h"

#include <cstring>

#include "solver/TableMemory.h"

namespace dealgen {

namespace {
std::uint64_t* takeSlots(std::size_t count) {
  return static_cast<std::uint64_t*>(TableMemory::take(count * sizeof(std::uint64_t)));
}
}  // namespace

HashSet::HashSet(int log2Capacity)
    : slots_(takeSlots(std::size_t{1} << log2Capacity)),
      capacity_(std::size_t{1} << log2Capacity),
      mask_(capacity_ - 1) {}

HashSet::~HashSet() { TableMemory::give(slots_, capacity_ * sizeof(std::uint64_t)); }

// Ends because insert() keeps at least half the slots free.
std::size_t HashSet::slot(std::uint64_t key) const {
  std::size_t i = home(key);
  while (slots_[i] != 0 && slots_[i] != key) i = (i + 1) & mask_;
  return i;
}

bool HashSet::insert(std::uint64_t key) {
  if (key == 0) {
    const bool added = !hasZero_;
    hasZero_ = true;
    return added;
  }
  std::uint64_t& s = slots_[slot(key)];
  if (s == key) return false;
  s = key;
  // The key is already stored, so grow() carries it over. With 65536 slots the 32769th key doubles
  // the table.
  if (++size_ * 2 > capacity_) grow();
  return true;
}

bool HashSet::contains(std::uint64_t key) const { return key == 0 ? hasZero_ : slots_[slot(key)] == key; }

void HashSet::grow() {
  std::uint64_t* old = slots_;
  const std::size_t oldCapacity = capacity_;
  slots_ = takeSlots(oldCapacity * 2);
  capacity_ = oldCapacity * 2;
  mask_ = capacity_ - 1;
  // Homes depend on the mask, so each key is placed anew; size_ stays as it is.
  for (std::size_t i = 0; i < oldCapacity; ++i)
    if (old[i] != 0) slots_[slot(old[i])] = old[i];
  TableMemory::give(old, oldCapacity * sizeof(std::uint64_t));
}

void HashSet::clear() {
  if (size_ != 0) std::memset(slots_, 0, capacity_ * sizeof(std::uint64_t));
  size_ = 0;
  hasZero_ = false;
}

}  // namespace dealgen
