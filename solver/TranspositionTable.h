#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace dealgen {

// Open-addressing map from a 64-bit state hash to the fewest steps it was reached in.
class TranspositionTable {
 public:
  explicit TranspositionTable(int log2Capacity = 16);  // log2Capacity from 1 to 63

  // Records `steps` for `key` unless it was already reached in as few; true when recorded.
  bool improve(std::uint64_t key, std::uint16_t steps);
  // The steps recorded for `key`, or 0xffff.
  std::uint16_t steps(std::uint64_t key) const;
  // Starts loading the slot of `key` into the cache ahead of a lookup.
  void prefetch(std::uint64_t key) const { __builtin_prefetch(&entries_[home(key)]); }
  std::size_t size() const { return size_; }
  void clear();

 private:
  // Key and steps side by side, so a probe touches one cache line. An entry counts only
  // while its round is the table's: clearing starts a new round instead of wiping memory.
  struct Entry {
    std::uint64_t key;
    std::uint16_t steps;
    std::uint16_t round;
  };
  struct Release {
    std::size_t bytes = 0;
    void operator()(Entry* entries) const;
  };
  using Entries = std::unique_ptr<Entry[], Release>;
  // Zeroed room for `count` entries (see TableMemory).
  static Entries allocate(std::size_t count);

  bool live(const Entry& e) const { return e.round == round_; }
  // The key's top bits: a table twice as large keeps the order of the homes, so growing
  // writes the new table from front to back instead of all over it.
  std::size_t home(std::uint64_t key) const { return static_cast<std::size_t>(key >> shift_); }
  std::size_t slot(std::uint64_t key) const;
  void grow();

  Entries entries_;
  std::size_t capacity_;
  std::size_t mask_;
  int shift_;  // 64 less the log2 of the capacity
  std::size_t size_ = 0;
  std::uint16_t round_ = 1;
};

}  // namespace dealgen
