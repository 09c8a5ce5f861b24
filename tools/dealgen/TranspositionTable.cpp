/*
 * Open-addressing hash table that keeps the lowest step count seen for each key. Lookups and
 * inserts share one linear probe, and entries carry the round in which they were written, so
 * clearing normally just starts a new round instead of wiping the array.
 */
#include "tools/dealgen/TranspositionTable.h"

#include <algorithm>

namespace dealgen {

TranspositionTable::TranspositionTable(int log2Capacity)
    : entries_(std::size_t{1} << log2Capacity, Entry{0, 0, 0}), mask_((std::size_t{1} << log2Capacity) - 1) {}

// Returns the key's entry or the free one where it belongs. The mask wraps the probe and needs a
// power-of-two capacity; the loop ends because improve() keeps at least half the entries free.
std::size_t TranspositionTable::slot(std::uint64_t key) const {
  std::size_t i = static_cast<std::size_t>(key >> 17) & mask_;
  while (live(entries_[i]) && entries_[i].key != key) i = (i + 1) & mask_;
  return i;
}

// True means the key is new or was reached in fewer steps; an equal count returns false.
bool TranspositionTable::improve(std::uint64_t key, std::uint16_t steps) {
  Entry& e = entries_[slot(key)];
  if (live(e)) {
    if (e.steps <= steps) return false;
    e.steps = steps;
    return true;
  }
  e = {key, steps, round_};
  // With 8 entries the fifth key triggers growth, as 5 * 2 > 8. The reference e is invalid after
  // grow().
  if (++size_ * 2 > entries_.size()) grow();
  return true;
}

std::uint16_t TranspositionTable::steps(std::uint64_t key) const {
  const Entry& e = entries_[slot(key)];
  return live(e) ? e.steps : 0xffff;
}

void TranspositionTable::grow() {
  std::vector<Entry> old(entries_.size() * 2, Entry{0, 0, 0});
  old.swap(entries_);
  mask_ = entries_.size() - 1;
  // Entries of earlier rounds are dropped here; live ones need a fresh probe because the mask has
  // changed.
  for (const Entry& e : old)
    if (live(e)) entries_[slot(e.key)] = e;
}

void TranspositionTable::clear() {
  size_ = 0;
  // When the round counter wraps to 0, old stamps could match again, so the array is wiped and
  // counting restarts at 1, leaving 0 for blank entries.
  if (++round_ != 0) return;
  std::fill(entries_.begin(), entries_.end(), Entry{0, 0, 0});
  round_ = 1;
}

}  // namespace dealgen
