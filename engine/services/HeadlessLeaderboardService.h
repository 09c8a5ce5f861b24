#pragma once
#include <map>

#include "engine/services/LeaderboardService.h"
#include "engine/services/LeaderboardTable.h"

namespace eng {

// Leaderboards in memory for tests: every submit call is recorded (kept on the boards only while
// signed in), and the sign-in outcome is chosen by the test.
class HeadlessLeaderboardService : public LeaderboardService {
 public:
  struct Submission {
    std::string boardId;
    std::int64_t score = 0;
    bool operator==(const Submission&) const = default;
  };

  explicit HeadlessLeaderboardService(std::string playerName = "Player") : playerName_(std::move(playerName)) {}

  bool isSignedIn() const override { return signedIn_; }
  void signIn(std::function<void(bool success)> done) override;
  void submitScore(const std::string& boardId, std::int64_t score) override;
  std::vector<LeaderboardEntry> topEntries(const std::string& boardId, std::size_t limit) const override;

  void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
  // What the next sign-ins report (true by default).
  void setSignInResult(bool success) { signInResult_ = success; }
  int signInCount() const { return signIns_; }
  const std::vector<Submission>& submissions() const { return submissions_; }
  void clearSubmissions() { submissions_.clear(); }
  // Puts another player's score on a board.
  void addScore(const std::string& boardId, const std::string& player, std::int64_t score);

 private:
  std::string playerName_;
  bool signedIn_ = false;
  bool signInResult_ = true;
  int signIns_ = 0;
  std::vector<Submission> submissions_;
  std::map<std::string, LeaderboardTable> boards_;
};

}  // namespace eng
