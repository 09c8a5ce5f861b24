/*
 * Exercises the SQLite store with its background writer against a real file. Sets are visible to
 * reads of the same store immediately, while save only hands them over. They are sure to be in the
 * file after waitIdle succeeds or the store is destroyed, which a second store on the same path
 * confirms.
 */
#include <gtest/gtest.h>

#include "engine/platform/SqlitePreferenceStore.h"
#include "tests/storage/TestFolder.h"

namespace eng {
namespace {

using Writes = SqlitePreferenceStore::Writes;

TEST(SqliteBackgroundWritesTest, ReadsSeeTheLatestSetsAndWaitIdleMakesThemDurable) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("prefs.sqlite");
  SqlitePreferenceStore store(path, Writes::Background);
  ASSERT_TRUE(store.isPersistent());
  for (int i = 1; i <= 50; ++i) {
    store.setInt("move", i);
    store.setString("game", "board " + std::to_string(i));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(store.getInt("move"), i);
  }
  ASSERT_TRUE(store.waitIdle());
  EXPECT_GE(store.commitCount(), 1);
  // Saves that arrive during a commit can be merged, so 50 saves need at most 50 commits and often
  // fewer.
  EXPECT_LE(store.commitCount(), 50);
  const SqlitePreferenceStore reader(path);  // another connection, while the writer lives
  EXPECT_EQ(reader.getInt("move"), 50);
  EXPECT_EQ(reader.getString("game"), "board 50");
}

TEST(SqliteBackgroundWritesTest, ClosingTheStoreCommitsWhatWasSavedAndOnlyThat) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("prefs.sqlite");
  {
    SqlitePreferenceStore store(path, Writes::Background);
    store.setInt("saved", 1);
    ASSERT_TRUE(store.save());
    store.setInt("saved", 2);
    ASSERT_TRUE(store.save());
    // Set after the last save, so it was never handed to the writer and is dropped when the store
    // closes.
    store.setInt("unsaved", 3);
  }
  const SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.getInt("saved"), 2);
  EXPECT_FALSE(reopened.hasKey("unsaved"));
}

}  // namespace
}  // namespace eng
