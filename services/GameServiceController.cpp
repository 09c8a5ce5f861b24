/*
 * Takes the best stored score over a game's variants and passes it to the leaderboard service
 * under the identifier of that game's board. Nothing is queued while signed out; a successful
 * login submits both games instead, which works because the score is read from DataGameManager at
 * the moment of submission.
 */
#include "services/GameServiceController.h"

#include "engine/services/PlatformServices.h"
#include "shell/DataGameManager.h"
#include "storage/AppSettings.h"

namespace VOK {

using SOLITAIRE::SOLRules;
using SPIDER::SPIType;

void GameServiceController::SubmitScore(Game game) {
  eng::LeaderboardService& service = eng::PlatformServices::leaderboard();
  if (!service.isSignedIn()) return;
  switch (game) {
    case Game::SPIDER: service.submitScore(LeaderBoardId(game), BestSpiderScore()); break;
    case Game::SOLITAIRE: service.submitScore(LeaderBoardId(game), BestSolitaireScore()); break;
    default: break;
  }
}

void GameServiceController::LoginResult(bool success) {
  if (!success) return;
  SubmitScore(Game::SOLITAIRE);
  SubmitScore(Game::SPIDER);
}

// LeaderBoardScreen looks up its entries with this same identifier, so scores are sent to and read
// from one board.
std::string GameServiceController::LeaderBoardId(Game game) {
  const CORE::AppSettings& settings = CORE::AppSettings::Current();
  switch (game) {
    case Game::SOLITAIRE: return settings.GetText(kSolitaireBoardSetting, "cardolia.klondike.best");
    case Game::SPIDER: return settings.GetText(kSpiderBoardSetting, "cardolia.spider.best");
    default: return "";
  }
}

// Both draw variants share one board, so just the larger score counts: 4200 with one card and 5100
// with three gives 5100.
int GameServiceController::BestSolitaireScore() {
  DataGameManager& data = DataGameManager::Instance();
  int best = data.GetHighScore(SOLRules::OneCard);
  if (const int three = data.GetHighScore(SOLRules::ThreeCard); three > best) best = three;
  return best;
}

int GameServiceController::BestSpiderScore() {
  DataGameManager& data = DataGameManager::Instance();
  int best = data.GetHighScore(SPIType::SPIOneSuit);
  if (const int two = data.GetHighScore(SPIType::SPITwoSuit); two > best) best = two;
  if (const int four = data.GetHighScore(SPIType::SPIFourSuit); four > best) best = four;
  return best;
}

}  // namespace VOK
