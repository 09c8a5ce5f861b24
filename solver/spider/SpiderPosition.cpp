#include "solver/spider/SpiderPosition.h"

namespace dealgen {

int SpiderPosition::runsDone() const {
  int n = 0;
  for (bool full : foundationFull) n += full;
  return n;
}

std::optional<std::string> checkSpiderPosition(const SpiderPosition& p) {
  std::array<int, 13> count{};
  auto add = [&count](std::uint8_t rank) {
    if (rank >= 13) return false;
    ++count[rank];
    return true;
  };
  if (p.rows.size() > 5) return "more than five rows left in the stock";
  for (int c = 0; c < SpiderPosition::kColumns; ++c) {
    if (!p.faceDown[c].empty() && p.faceUp[c].empty()) return "face-down cards under no face-up card";
    if (p.faceDown[c].size() + p.faceUp[c].size() > 32) return "a column too long for the solver";
    for (std::uint8_t r : p.faceDown[c])
      if (!add(r)) return "a rank out of range";
    for (std::uint8_t r : p.faceUp[c])
      if (!add(r)) return "a rank out of range";
  }
  for (const auto& row : p.rows)
    for (std::uint8_t r : row)
      if (!add(r)) return "a rank out of range";
  const int expected = 8 - p.runsDone();
  for (int r = 0; r < 13; ++r)
    if (count[r] != expected) return "the cards left are not " + std::to_string(expected) + " runs of one suit";
  return std::nullopt;
}

}  // namespace dealgen
