#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/services/FakeWallClock.h"
#include "engine/services/HeadlessLeaderboardService.h"
#include "engine/services/HeadlessNotificationService.h"

namespace VOK {

// A headless run with in-memory leaderboard and notification services on a fake calendar clock,
// the two boards named by test settings, and every high score at zero.
class ServiceFixture : public ::testing::Test {
 protected:
  static constexpr const char* kSolitaireBoard = "test.board.klondike";
  static constexpr const char* kSpiderBoard = "test.board.spider";

  ServiceFixture();
  ~ServiceFixture() override;

  // Stored high scores: Klondike draw one and draw three; Spider one, two and four suits.
  static void SetSolitaireScores(int oneCard, int threeCard);
  static void SetSpiderScores(int oneSuit, int twoSuit, int fourSuit);

  eng::ScopedLogCapture logs;
  eng::HeadlessDriver driver;
  std::shared_ptr<eng::FakeWallClock> wall = std::make_shared<eng::FakeWallClock>();
  std::shared_ptr<eng::HeadlessLeaderboardService> boards = std::make_shared<eng::HeadlessLeaderboardService>("Ann");
  std::shared_ptr<eng::HeadlessNotificationService> reminders = std::make_shared<eng::HeadlessNotificationService>(wall);
};

}  // namespace VOK
