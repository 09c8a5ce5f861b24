#pragma once
#include <vector>

namespace VOK::SPIDER {

// The steps between a column's cards when the column must fit the room below its placeholder.
// Face-down cards show no index, so they give up their spacing first (down to downLeast); then the
// face-up cards share what is left evenly (down to upLeast). A column that fits keeps its
// natural spacing.
struct SPIColumnFan {
  struct Spacing {
    float down, up;            // natural steps below a face-down and a face-up card
    float downLeast, upLeast;  // the least each may keep
  };
  // faceUp: for each card but the top one (bottom first), whether it is face up; room: the
  // longest the steps may add up to. Returns each of those cards' step (all positive).
  static std::vector<float> Steps(const std::vector<bool>& faceUp, float room, const Spacing& spacing);
};

}  // namespace VOK::SPIDER
