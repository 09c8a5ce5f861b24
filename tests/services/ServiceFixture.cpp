/*
 * Sets up the global state that service tests share: settings naming the two boards, the in-memory
 * services registered with PlatformServices, and zeroed high scores. The settings go in first,
 * before the services are registered and the scores written. The score setters write straight to
 * the IOManager singleton under the keys of each game.
 */
#include "ServiceFixture.h"

#include "engine/platform/Platform.h"
#include "engine/services/PlatformServices.h"
#include "shell/GameConfig.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

namespace VOK {

using Sol = GameConfig::KEY_GAME_PLAY_SOLITAIRE;
using Spi = GameConfig::KEY_GAME_PLAY_SPIDER;

ServiceFixture::ServiceFixture() {
  CORE::AppSettings::Install(CORE::AppSettings::Parse(
      std::string(R"({"ApplicationIdentifier":"org.test.services","KEY_LEADERBOARD_SOLITAIRE":")") + kSolitaireBoard +
          R"(","KEY_LEADERBOARD_SPIDER":")" + kSpiderBoard + R"("})",
      "test"));
  eng::PlatformServices::setLeaderboard(boards);
  eng::PlatformServices::setNotifications(reminders);
  SetSolitaireScores(0, 0);
  SetSpiderScores(0, 0, 0);
}

ServiceFixture::~ServiceFixture() {
  // The registry is global and outlives the test, so it is cleared here; otherwise the next test
  // would still find this one's services.
  eng::PlatformServices::setLeaderboard(nullptr);
  eng::PlatformServices::setNotifications(nullptr);
}

void ServiceFixture::SetSolitaireScores(int oneCard, int threeCard) {
  CORE::IOManager& io = CORE::IOManager::Instance();
  io.Set(Sol::KEY_SOL_HIGH_SCORE_ONE_CARD, oneCard);
  io.Set(Sol::KEY_SOL_HIGH_SCORE_THREE_CARD, threeCard);
}

void ServiceFixture::SetSpiderScores(int oneSuit, int twoSuit, int fourSuit) {
  CORE::IOManager& io = CORE::IOManager::Instance();
  io.Set(Spi::KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT, oneSuit);
  io.Set(Spi::KEY_SPI_GAME_HIGH_SCORE_TWO_SUIT, twoSuit);
  io.Set(Spi::KEY_SPI_GAME_HIGH_SCORE_FOUR_SUIT, fourSuit);
}

}  // namespace VOK
