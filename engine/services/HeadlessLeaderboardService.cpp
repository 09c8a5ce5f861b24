/*
 * Submissions are logged first and reach a board only while signed in, whereas addScore() writes
 * to a board whatever the sign-in state.
 */
#include "engine/services/HeadlessLeaderboardService.h"

namespace eng {

void HeadlessLeaderboardService::signIn(std::function<void(bool success)> done) {
  ++signIns_;
  // A failing result leaves an earlier signed-in state as it was.
  if (signInResult_) signedIn_ = true;
  if (done) done(signInResult_);
}

void HeadlessLeaderboardService::submitScore(const std::string& boardId, std::int64_t score) {
  submissions_.push_back({boardId, score});
  if (signedIn_) boards_[boardId].submit(playerName_, score);
}

std::vector<LeaderboardEntry> HeadlessLeaderboardService::topEntries(const std::string& boardId, std::size_t limit) const {
  // Uses find() because operator[] would create the board, which a const method cannot do.
  const auto found = boards_.find(boardId);
  if (found == boards_.end()) return {};
  return found->second.top(limit, playerName_);
}

void HeadlessLeaderboardService::addScore(const std::string& boardId, const std::string& player, std::int64_t score) {
  boards_[boardId].submit(player, score);
}

}  // namespace eng
