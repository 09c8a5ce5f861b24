#pragma once
#include <string>

#include "engine/scene/SceneService.h"
#include "shell/Game.h"

namespace VOK {

// Submits the player's best Klondike and Spider scores to the leaderboard service, one board per
// game. A scene-service singleton: one instance, on the object "SOLGameService", for the whole run.
class GameServiceController : public eng::SceneService<GameServiceController> {
 public:
  static constexpr const char* kObjectName = "SOLGameService";
  // The settings that name the two boards in the leaderboard service.
  static constexpr const char* kSolitaireBoardSetting = "KEY_LEADERBOARD_SOLITAIRE";
  static constexpr const char* kSpiderBoardSetting = "KEY_LEADERBOARD_SPIDER";

  // The best stored score of SOLITAIRE or SPIDER, while signed in; other games do nothing.
  void SubmitScore(Game game);
  // A sign-in result: on success both games' scores are submitted.
  void LoginResult(bool success);

  // The board's identifier in the leaderboard service; empty for a game without a board.
  static std::string LeaderBoardId(Game game);

 private:
  static int BestSolitaireScore();
  static int BestSpiderScore();
};

}  // namespace VOK
