#pragma once
#include <cstddef>
#include <cstdint>

namespace dealgen {

// Open-addressing set of 64-bit state hashes, 8 bytes a slot: half the room and the cache
// misses of a TranspositionTable where only whether a board was met counts. A zero slot is
// free; the key 0 is kept apart. Grows when half full.
class HashSet {
 public:
  explicit HashSet(int log2Capacity = 16);
  ~HashSet();
  HashSet(const HashSet&) = delete;
  HashSet& operator=(const HashSet&) = delete;

  // Adds `key`; true when it was not in the set yet.
  bool insert(std::uint64_t key);
  bool contains(std::uint64_t key) const;
  // Starts loading the slot of `key` into the cache ahead of an insert.
  void prefetch(std::uint64_t key) const { __builtin_prefetch(&slots_[home(key)]); }
  std::size_t size() const { return size_ + (hasZero_ ? 1 : 0); }
  std::size_t capacity() const { return capacity_; }
  // Empties the set, keeping its room.
  void clear();

 private:
  // Bits 17 on of the key: the proof's lookups ran faster so than from its top bits.
  std::size_t home(std::uint64_t key) const { return static_cast<std::size_t>(key >> 17) & mask_; }
  std::size_t slot(std::uint64_t key) const;
  void grow();

  std::uint64_t* slots_;
  std::size_t capacity_;
  std::size_t mask_;
  std::size_t size_ = 0;  // keys other than 0
  bool hasZero_ = false;
};

}  // namespace dealgen
