#include "tools/dealgen/TranspositionTable.h"

namespace dealgen {

TranspositionTable::TranspositionTable(int log2Capacity)
    : keys_(std::size_t{1} << log2Capacity, 0),
      steps_(std::size_t{1} << log2Capacity, 0),
      mask_((std::size_t{1} << log2Capacity) - 1) {}

std::size_t TranspositionTable::slot(std::uint64_t key) const {
  std::size_t i = static_cast<std::size_t>(key >> 17) & mask_;
  while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask_;
  return i;
}

bool TranspositionTable::improve(std::uint64_t key, std::uint16_t steps) {
  std::size_t i = slot(key);
  if (keys_[i] == key) {
    if (steps_[i] <= steps) return false;
    steps_[i] = steps;
    return true;
  }
  keys_[i] = key;
  steps_[i] = steps;
  if (++size_ * 2 > keys_.size()) grow();
  return true;
}

std::uint16_t TranspositionTable::steps(std::uint64_t key) const {
  std::size_t i = slot(key);
  return keys_[i] == key ? steps_[i] : 0xffff;
}

void TranspositionTable::grow() {
  std::vector<std::uint64_t> oldKeys(keys_.size() * 2, 0);
  std::vector<std::uint16_t> oldSteps(keys_.size() * 2, 0);
  oldKeys.swap(keys_);
  oldSteps.swap(steps_);
  mask_ = keys_.size() - 1;
  for (std::size_t j = 0; j < oldKeys.size(); ++j) {
    if (oldKeys[j] == 0) continue;
    std::size_t i = slot(oldKeys[j]);
    keys_[i] = oldKeys[j];
    steps_[i] = oldSteps[j];
  }
}

void TranspositionTable::clear() {
  std::fill(keys_.begin(), keys_.end(), 0);
  size_ = 0;
}

}  // namespace dealgen
