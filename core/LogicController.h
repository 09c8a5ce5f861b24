#pragma once
#include <vector>

namespace VOK {

// Order checks over index lists, kept for scene documents that attach it.
class LogicController {
 public:
  virtual ~LogicController() = default;

  // True for at most one element, or when each element is smaller than the one before it.
  virtual bool IsIncrease(const std::vector<int>& listIndex) const;
  // True for at most one element, or when each element is greater than the one before it.
  virtual bool IsDecrease(const std::vector<int>& listIndex) const;
};

}  // namespace VOK
