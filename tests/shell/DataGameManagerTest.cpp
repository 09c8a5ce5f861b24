/*
 * Checks DataGameManager over an IOManager that keeps its values in an in-memory preference store.
 * Tests write through one of the two and read through the other, or build a second pair over the
 * same store to play the next run of the program.
 */
#include "shell/DataGameManager.h"

#include <gtest/gtest.h>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "shell/GameConfig.h"
#include "engine/platform/ScopedLogCapture.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

namespace VOK {
namespace {

using SOLITAIRE::SOLRules;
using SPIDER::SPIType;

bool InstallTestIdentifier() {
  eng::ScopedLogCapture quiet;  // only the identifier matters here
  CORE::AppSettings::Install(CORE::AppSettings::Parse(R"({"ApplicationIdentifier":"org.test.shell"})", "test"));
  return true;
}

class DataGameManagerTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of declaration, so the identifier and the in-memory store
  // are in place before the IOManager is built.
  bool installed = InstallTestIdentifier();
  std::shared_ptr<eng::MemoryPreferenceStore> store = eng::Platform::useMemoryPrefs();
  CORE::IOManager io;
  DataGameManager data{io};
};

TEST_F(DataGameManagerTest, FirstRunDefaults) {
  EXPECT_EQ(data.GetGame(), Game::SOLITAIRE);
  EXPECT_TRUE(data.GetSound());
  EXPECT_EQ(data.GetBackGround(), 0);
  EXPECT_EQ(data.GetCardBack(), 0);
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) EXPECT_EQ(data.GetHighScore(rules), 0);
  for (SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
    EXPECT_EQ(data.GetHighScore(type), 0);
  }
}

TEST_F(DataGameManagerTest, SettersSaveAtOnce) {
  data.SetSound(false);
  data.SetCardBack(2);
  // Throws away what was written but not saved, so the second manager sees the new values only if
  // the setters had saved them already.
  store->dropUnsaved();
  CORE::IOManager nextRun;
  DataGameManager next(nextRun);
  EXPECT_FALSE(next.GetSound());
  EXPECT_EQ(next.GetCardBack(), 2);
}

TEST_F(DataGameManagerTest, GameBackgroundIsTheMenuBackgroundButCardBacksAreSeparate) {
  // A write under either game's background key has to show in the menu's background, so the later
  // write wins: first 3, then 1.
  io.Set(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_BACK_GROUND_INDEX, 3);
  EXPECT_EQ(data.GetBackGround(), 3);
  io.Set(GameConfig::KEY_GAME_PLAY_SPIDER::KEY_SPI_BACK_GROUND_INDEX, 1);
  EXPECT_EQ(data.GetBackGround(), 1);

  data.SetCardBack(1);
  // This write must not reach the menu's card back, which stays at 1, and Spider's own card back
  // stays at 0.
  io.Set(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_CARD_BACK_INDEX, 2);
  EXPECT_EQ(data.GetCardBack(), 1);
  EXPECT_EQ(io.GetInt(GameConfig::KEY_GAME_PLAY_SPIDER::KEY_SPI_CARD_BACK_INDEX), 0);
}

TEST_F(DataGameManagerTest, HighScoresAreReadPerRule) {
  io.Set(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_HIGH_SCORE_THREE_CARD, 700);
  io.Set(GameConfig::KEY_GAME_PLAY_SPIDER::KEY_SPI_GAME_HIGH_SCORE_TWO_SUIT, 900);
  EXPECT_EQ(data.GetHighScore(SOLRules::OneCard), 0);
  EXPECT_EQ(data.GetHighScore(SOLRules::ThreeCard), 700);
  EXPECT_EQ(data.GetHighScore(SPIType::SPIOneSuit), 0);
  EXPECT_EQ(data.GetHighScore(SPIType::SPITwoSuit), 900);
}

TEST_F(DataGameManagerTest, OutOfRangeRuleGivesZeroWithoutReadingTheStore) {
  // The first rule of each game gets a score, so a lookup that fell back to index 0 would return
  // 500 or 600 instead of 0.
  io.Set(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_HIGH_SCORE_ONE_CARD, 500);
  io.Set(GameConfig::KEY_GAME_PLAY_SPIDER::KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT, 600);
  const int reads = store->readCount();
  // Values just past the last rule and just below the first one.
  EXPECT_EQ(data.GetHighScore(static_cast<SOLRules>(2)), 0);
  EXPECT_EQ(data.GetHighScore(static_cast<SOLRules>(-1)), 0);
  EXPECT_EQ(data.GetHighScore(static_cast<SPIType>(3)), 0);
  EXPECT_EQ(store->readCount(), reads);
  // Saving moves everything cached into the store, where a default added by the lookups above
  // would raise the count.
  io.SaveAll();
  EXPECT_EQ(store->saved().size(), 27u + 2u);  // no default was cached for an unknown rule
}

}  // namespace
}  // namespace VOK
