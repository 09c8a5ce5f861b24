#pragma once
#include <cstdint>
#include <string>

namespace eng {

// One line of a leaderboard: players with equal scores share a rank (1, 2, 2, 4).
struct LeaderboardEntry {
  int rank = 0;
  std::string playerName;
  std::int64_t score = 0;
  bool localPlayer = false;  // the player signed in on this device

  bool operator==(const LeaderboardEntry&) const = default;
};

}  // namespace eng
