/*
 * Tests the leaderboard service that keeps its boards in a local preference store. A score passes
 * from submitScore into a board and is saved there, but only once the local player has signed in.
 * A restart throws away unsaved values and builds a new service on the same store, so what it
 * still knows must have been saved.
 */
#include "engine/services/LocalLeaderboardService.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace VOK {
namespace {

using eng::LeaderboardEntry;

class LocalLeaderboardServiceTest : public ::testing::Test {
 protected:
  // A new run of the app over the same store; what was not saved is gone.
  std::unique_ptr<eng::LocalLeaderboardService> Restart(const std::string& name = "Ann") {
    store->dropUnsaved();
    return std::make_unique<eng::LocalLeaderboardService>(store, name);
  }
  bool SignIn() {
    bool result = false;
    // The result starts as false, so a callback that had not run when signIn returned would count
    // as a failed sign-in.
    service->signIn([&](bool success) { result = success; });
    return result;
  }

  eng::ScopedLogCapture logs;
  std::shared_ptr<eng::MemoryPreferenceStore> store = std::make_shared<eng::MemoryPreferenceStore>();
  // Declared after the store, because Restart already uses it here.
  std::unique_ptr<eng::LocalLeaderboardService> service = Restart();
};

TEST_F(LocalLeaderboardServiceTest, ScoresAreDroppedUntilTheLocalPlayerSignsIn) {
  EXPECT_FALSE(service->isSignedIn());
  service->submitScore("klondike", 1500);
  // A score from before signing in is not held back for later; it has to be submitted again.
  EXPECT_TRUE(service->topEntries("klondike", 5).empty());
  EXPECT_TRUE(SignIn());
  EXPECT_TRUE(service->isSignedIn());
  service->submitScore("klondike", 1500);
  // The lower score leaves 1500 in place, and the board still has one entry for Ann.
  service->submitScore("klondike", 1200);
  service->submitScore("spider", 900);
  EXPECT_EQ(service->topEntries("klondike", 5), (std::vector<LeaderboardEntry>{{1, "Ann", 1500, true}}));
  EXPECT_EQ(service->topEntries("spider", 5), (std::vector<LeaderboardEntry>{{1, "Ann", 900, true}}));
}

TEST_F(LocalLeaderboardServiceTest, TheProfileAndScoresSurviveARestart) {
  SignIn();
  service->submitScore("klondike", 1500);
  // The name passed in matters for a new profile only; here the saved one, Ann, wins.
  service = Restart("Other name");
  EXPECT_TRUE(service->isSignedIn());
  EXPECT_EQ(service->playerName(), "Ann");
  EXPECT_EQ(service->topEntries("klondike", 5), (std::vector<LeaderboardEntry>{{1, "Ann", 1500, true}}));
}

TEST_F(LocalLeaderboardServiceTest, AnUnreadableBoardStartsAgainEmptyWithALogLine) {
  SignIn();
  // A board is stored under "board." and its name, so this damages just the klondike board. It
  // must be saved, or Restart would drop it.
  store->setString("board.klondike", "{not json");
  store->save();
  service = Restart();
  EXPECT_TRUE(service->topEntries("klondike", 5).empty());
  EXPECT_TRUE(logs.contains("the stored board klondike is unreadable"));
  service->submitScore("klondike", 700);
  // The new score has replaced the broken text in the store, so a further start can read the board
  // again.
  EXPECT_EQ(Restart()->topEntries("klondike", 5), (std::vector<LeaderboardEntry>{{1, "Ann", 700, true}}));
}

TEST(LocalLeaderboardServiceSqlite, BoardsAreKeptInTheirDatabaseFile) {
  eng::ScopedLogCapture logs;
  TempFolder folder;
  const std::string path = (folder / "leaderboards.sqlite").string();
  {
    eng::LocalLeaderboardService first(std::make_shared<eng::SqlitePreferenceStore>(path), "Ann");
    // Signing in needs no callback, but it must come before the score, which would otherwise be
    // dropped.
    first.signIn(nullptr);
    first.submitScore("spider", 900);
  }
  eng::LocalLeaderboardService second(std::make_shared<eng::SqlitePreferenceStore>(path), "Ann");
  EXPECT_TRUE(second.isSignedIn());
  EXPECT_EQ(second.topEntries("spider", 5), (std::vector<LeaderboardEntry>{{1, "Ann", 900, true}}));
}

}  // namespace
}  // namespace VOK
