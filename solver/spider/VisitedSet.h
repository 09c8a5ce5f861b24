#pragma once
#include <cstdint>
#include <vector>

namespace dealgen {

// A set of 64-bit position hashes with open addressing; grows when half full.
class VisitedSet {
 public:
  explicit VisitedSet(std::size_t expected = 1u << 16);

  // True when the hash was new (and is now in the set).
  bool insert(std::uint64_t hash);
  bool contains(std::uint64_t hash) const;
  std::size_t size() const { return count_; }
  void clear();

 private:
  std::size_t slotOf(std::uint64_t key) const;
  void grow();

  std::vector<std::uint64_t> slots_;
  std::size_t count_ = 0;
};

}  // namespace dealgen
