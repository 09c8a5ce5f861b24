#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/LeaderboardEntry.h"

namespace eng {

// The leaderboard service: a signed-in player, boards named by identifier, each keeping every
// player's best score.
class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;

  virtual bool isSignedIn() const = 0;
  // Signs in; done reports the outcome, now or in a later frame.
  virtual void signIn(std::function<void(bool success)> done) = 0;
  // A score of the signed-in player; dropped while signed out, and kept only when it beats the
  // player's best on that board.
  virtual void submitScore(const std::string& boardId, std::int64_t score) = 0;
  // The best entries of a board, best first, at most `limit`.
  virtual std::vector<LeaderboardEntry> topEntries(const std::string& boardId, std::size_t limit) const = 0;
};

}  // namespace eng
