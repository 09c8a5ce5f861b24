#pragma once
#include <memory>

#include "engine/platform/PreferenceStore.h"
#include "engine/services/LeaderboardService.h"
#include "engine/services/LeaderboardTable.h"

namespace eng {

// Leaderboards kept on this device, in a preference store of their own (an SQLite file in the
// writable folder in the app). Signing in always succeeds: it makes the local player profile,
// named once, and the signed-in state lasts across runs. Every change is saved at once.
class LocalLeaderboardService : public LeaderboardService {
 public:
  LocalLeaderboardService(std::shared_ptr<PreferenceStore> store, std::string playerName);

  bool isSignedIn() const override;
  void signIn(std::function<void(bool success)> done) override;
  void submitScore(const std::string& boardId, std::int64_t score) override;
  std::vector<LeaderboardEntry> topEntries(const std::string& boardId, std::size_t limit) const override;

  // The profile's name: the one stored at the first sign-in, else the name given.
  std::string playerName() const;

 private:
  LeaderboardTable board(const std::string& boardId) const;
  void save();

  std::shared_ptr<PreferenceStore> store_;
  std::string playerName_;
};

}  // namespace eng
