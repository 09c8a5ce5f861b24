#pragma once
#include "shell/LeaderBoardService.h"

namespace VOK {

// The menu's way to the leaderboards: the leaderboard service's sign-in (whose result goes to
// GameServiceController::LoginResult as well), the controller's score submission, and our
// leaderboards screen.
class GameServiceLeaderBoard : public LeaderBoardService {
 public:
  bool IsSignedIn() override;
  void SignIn(std::function<void(bool success)> done) override;
  void SubmitScore(Game game) override;
  void ShowLeaderBoards() override;

  // Makes the process-wide instance the menu's leaderboard service.
  static void Install();
};

}  // namespace VOK
