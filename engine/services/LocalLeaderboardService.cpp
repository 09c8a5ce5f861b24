/*
 * Keeps no boards in memory: each call reads the board's text from the preference store, parses
 * it, and on a new best writes the whole board back. The player's name and signed-in state live in
 * the same store, so the sign-in check reads it as well.
 */
#include "engine/services/LocalLeaderboardService.h"

#include "engine/platform/Log.h"

namespace eng {
namespace {

const std::string kPlayerName = "player.name";
const std::string kSignedIn = "player.signedIn";
const std::string kBoardPrefix = "board.";

}  // namespace

LocalLeaderboardService::LocalLeaderboardService(std::shared_ptr<PreferenceStore> store, std::string playerName)
    : store_(std::move(store)), playerName_(std::move(playerName)) {}

// A missing value or one other than 1 counts as signed out.
bool LocalLeaderboardService::isSignedIn() const { return store_->getInt(kSignedIn).value_or(0) == 1; }

void LocalLeaderboardService::signIn(std::function<void(bool success)> done) {
  // Written only when absent, so a different name passed in a later run does not split the
  // player's scores between two names.
  if (!store_->getString(kPlayerName)) store_->setString(kPlayerName, playerName_);
  store_->setInt(kSignedIn, 1);
  save();
  if (done) done(true);
}

void LocalLeaderboardService::submitScore(const std::string& boardId, std::int64_t score) {
  if (!isSignedIn()) return;
  LeaderboardTable table = board(boardId);
  // A score that is no improvement ends here, sparing a write and a save.
  if (!table.submit(playerName(), score)) return;
  store_->setString(kBoardPrefix + boardId, table.toText());
  save();
}

std::vector<LeaderboardEntry> LocalLeaderboardService::topEntries(const std::string& boardId, std::size_t limit) const {
  return board(boardId).top(limit, playerName());
}

std::string LocalLeaderboardService::playerName() const { return store_->getString(kPlayerName).value_or(playerName_); }

LeaderboardTable LocalLeaderboardService::board(const std::string& boardId) const {
  const auto text = store_->getString(kBoardPrefix + boardId);
  if (!text) return {};
  // Bad text stays in the store until the next submitted score replaces it, since an empty table
  // accepts any first score.
  if (auto table = LeaderboardTable::fromText(*text)) return *table;
  log("Leaderboard: the stored board " + boardId + " is unreadable; it starts again empty");
  return {};
}

void LocalLeaderboardService::save() {
  if (!store_->save()) log("Leaderboard: the scores could not be saved; they are kept for this run");
}

}  // namespace eng
