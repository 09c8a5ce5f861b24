#pragma once
#include <functional>

#include "shell/Game.h"

namespace VOK {

// What the menu needs of the platform leaderboards. The leaderboard code installs its service at
// start-up with SetCurrent (not owned; clear it with nullptr before the service goes away).
class LeaderBoardService {
 public:
  virtual ~LeaderBoardService() = default;

  virtual bool IsSignedIn() = 0;
  // Signs in and reports the result through done, now or in a later frame.
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  // Submits the best stored score of the game (the leaderboard controller's SubmitScore).
  virtual void SubmitScore(Game game) = 0;
  virtual void ShowLeaderBoards() = 0;

  static LeaderBoardService* Current();
  static void SetCurrent(LeaderBoardService* service);
};

}  // namespace VOK
