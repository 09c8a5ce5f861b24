#pragma once
#include <string>
#include <vector>

namespace VOK::PLAY {

// What the check of a stored game before its resume found: why play cannot reach it, or the
// columns' face-down top cards that play would have turned at once.
struct ResumeVerdict {
  std::string problem;      // empty when the position can be played on
  std::vector<int> turnUp;  // card indices of face-down column tops, to be turned face up
};

}  // namespace VOK::PLAY
