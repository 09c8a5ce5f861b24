#pragma once
#include <cstdint>
#include <vector>

namespace dealgen {

// A solution as the deal library stores it: action indices in step order, and the 0-based
// step numbers at which a move into an empty column carries only its top card.
struct SpiderSolution {
  std::vector<std::uint8_t> actions;
  std::vector<std::uint8_t> oneCardSteps;
};

}  // namespace dealgen
