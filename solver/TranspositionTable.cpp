/*
 * Linear probing from a key's top bits, where an entry of an earlier round counts as free. Lookups
 * and inserts share slot(), which relies on the table staying at most half full.
 */
#include "solver/TranspositionTable.h"

#include <cstring>

#include "solver/TableMemory.h"

namespace dealgen {

void TranspositionTable::Release::operator()(Entry* entries) const { TableMemory::give(entries, bytes); }

TranspositionTable::Entries TranspositionTable::allocate(std::size_t count) {
  const std::size_t bytes = count * sizeof(Entry);
  return Entries(static_cast<Entry*>(TableMemory::take(bytes)), Release{bytes});  // round 0: no entry is live
}

TranspositionTable::TranspositionTable(int log2Capacity)
    : entries_(allocate(std::size_t{1} << log2Capacity)),
      capacity_(std::size_t{1} << log2Capacity),
      mask_(capacity_ - 1),
      shift_(64 - log2Capacity) {}

std::size_t TranspositionTable::slot(std::uint64_t key) const {
  std::size_t i = home(key);
  while (live(entries_[i]) && entries_[i].key != key) i = (i + 1) & mask_;
  return i;
}

bool TranspositionTable::improve(std::uint64_t key, std::uint16_t steps) {
  Entry& e = entries_[slot(key)];
  if (live(e)) {
    // An equal count is refused too, so a caller sees true only for a new key or a shorter way.
    if (e.steps <= steps) return false;
    e.steps = steps;
    return true;
  }
  e = {key, steps, round_};
  if (++size_ * 2 > capacity_) grow();
  return true;
}

std::uint16_t TranspositionTable::steps(std::uint64_t key) const {
  const Entry& e = entries_[slot(key)];
  return live(e) ? e.steps : 0xffff;
}

void TranspositionTable::grow() {
  Entries old = allocate(capacity_ * 2);
  old.swap(entries_);
  const std::size_t oldCapacity = capacity_;
  capacity_ *= 2;
  mask_ = capacity_ - 1;
  // Mask and shift must both fit the new capacity before slot() is used below: 65536 entries shift
  // by 48, twice as many by 47. Entries of earlier rounds are left behind.
  --shift_;
  for (std::size_t i = 0; i < oldCapacity; ++i)
    if (live(old[i])) entries_[slot(old[i].key)] = old[i];
}

void TranspositionTable::clear() {
  size_ = 0;
  // After round 65535 the counter wraps to 0, which would make zeroed entries live and let old
  // rounds match again, so the memory is wiped and counting restarts at 1.
  if (++round_ != 0) return;
  std::memset(entries_.get(), 0, capacity_ * sizeof(Entry));
  round_ = 1;
}

}  // namespace dealgen
