/*
 * Both checks search for the first neighbouring pair that breaks strict order, so an equal pair
 * such as 5, 5 fails either one.
 */
#include "core/LogicController.h"

#include <algorithm>
#include <functional>

namespace VOK {

bool LogicController::IsIncrease(const std::vector<int>& listIndex) const {
  return std::adjacent_find(listIndex.begin(), listIndex.end(), std::less_equal<>()) == listIndex.end();
}

bool LogicController::IsDecrease(const std::vector<int>& listIndex) const {
  return std::adjacent_find(listIndex.begin(), listIndex.end(), std::greater_equal<>()) == listIndex.end();
}

}  // namespace VOK
