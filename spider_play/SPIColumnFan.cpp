/*
 * Shares out the length a column may take: two step sizes, one for each face, are worked out once
 * and then copied to every card of that face.
 */
#include "spider_play/SPIColumnFan.h"

#include <algorithm>

namespace VOK::SPIDER {

std::vector<float> SPIColumnFan::Steps(const std::vector<bool>& faceUp, float room, const Spacing& spacing) {
  const auto up = static_cast<float>(std::count(faceUp.begin(), faceUp.end(), true));
  const float down = static_cast<float>(faceUp.size()) - up;
  float downStep = spacing.down, upStep = spacing.up;
  if (down * downStep + up * upStep > room) {
    // With steps 20 and 80, least 10 and 12, five cards down, six up and room 500: 580 is too
    // long, down falls to its least 10, then up becomes (500 - 50) / 6 = 75. If both reach their
    // least, the sum may still exceed the room.
    if (down > 0.0f) downStep = std::clamp((room - up * upStep) / down, spacing.downLeast, spacing.down);
    if (up > 0.0f && down * downStep + up * upStep > room)
      upStep = std::clamp((room - down * downStep) / up, spacing.upLeast, spacing.up);
  }
  std::vector<float> steps;
  steps.reserve(faceUp.size());
  for (const bool isUp : faceUp) steps.push_back(isUp ? upStep : downStep);
  return steps;
}

}  // namespace VOK::SPIDER
