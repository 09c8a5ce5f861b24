/*
 * Forwards the menu's requests to the platform leaderboard service, the score controller or the
 * leaderboards screen, and keeps no state of its own.
 */
#include "services/GameServiceLeaderBoard.h"

#include "engine/services/PlatformServices.h"
#include "services/GameServiceController.h"
#include "services/LeaderBoardScreen.h"

namespace VOK {

bool GameServiceLeaderBoard::IsSignedIn() { return eng::PlatformServices::leaderboard().isSignedIn(); }

void GameServiceLeaderBoard::SignIn(std::function<void(bool success)> done) {
  eng::PlatformServices::leaderboard().signIn([done = std::move(done)](bool success) {
    // The controller hears the result first, so done runs after the scores were handed over;
    // without a controller just done is called.
    if (GameServiceController* controller = GameServiceController::Instance()) controller->LoginResult(success);
    if (done) done(success);
  });
}

void GameServiceLeaderBoard::SubmitScore(Game game) {
  if (GameServiceController* controller = GameServiceController::Instance()) controller->SubmitScore(game);
}

void GameServiceLeaderBoard::ShowLeaderBoards() { LeaderBoardScreen::Open(); }

void GameServiceLeaderBoard::Install() {
  // Static, because the pointer handed over must outlive this call.
  static GameServiceLeaderBoard service;
  LeaderBoardService::SetCurrent(&service);
}

}  // namespace VOK
