/*
 * Checks that saves made inside a SaveScope are held back and reach the store as one commit when
 * the outermost scope closes. RecordingStore keeps each batch in memory, so the tests can count
 * commits and look at what they carried. The fixture installs that store as the platform's
 * preferences, which is where a SaveScope built without an argument finds it. Sets are readable at
 * once, saves inside a scope only succeed provisionally, and whatever a failed or interrupted
 * action leaves pending goes out with the next save.
 */
#include "engine/platform/SaveScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStoreBase.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "tests/storage/TestFolder.h"

namespace eng {
namespace {

// A store that records every commit it is given; commits fail while failing is set.
class RecordingStore : public PreferenceStoreBase {
 public:
  std::vector<Values> commits;
  bool failing = false;
  const Values& saved() const { return committed(); }

 protected:
  // The batch is recorded before the result is decided, so commits counts failed attempts too,
  // while saved() shows only what the base class accepted as committed.
  bool commit(const Values& pending) override {
    commits.push_back(pending);
    return !failing;
  }
};

// One action as the game makes it: a set and a save per change.
void Move(const std::shared_ptr<PreferenceStore>& shared, int step, bool stopEarly = false) {
  // Declared first, so it closes on the early return as well as at the end, after the saves made
  // before that point.
  const SaveScope scope(shared);
  PreferenceStore& store = *shared;
  store.setString("game", "board " + std::to_string(step));
  store.save();
  if (stopEarly) return;
  store.setInt("moves", step);
  store.save();
  store.setInt("score", step * 5);
  store.save();
}

class SaveScopeTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::setPrefs(store); }
  // Takes the recording store out of the platform again, so later tests do not write into it.
  void TearDown() override { Platform::useMemoryPrefs(); }
  std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
};

TEST_F(SaveScopeTest, AnActionsSavesReachTheStoreAsOneCommitAtItsEnd) {
  {
    const SaveScope scope;
    store->setInt("moves", 1);
    EXPECT_TRUE(store->save());
    store->setString("game", "board 1");
    EXPECT_TRUE(store->save());
    EXPECT_TRUE(store->commits.empty());
    EXPECT_EQ(store->getInt("moves"), 1);  // reads see the sets at once
  }
  ASSERT_EQ(store->commits.size(), 1u);
  // One entry for moves and one for game: the two saves were merged into a single batch.
  EXPECT_EQ(store->commits[0].size(), 2u);
  EXPECT_EQ(store->saved().strings.at("game"), "board 1");
  EXPECT_EQ(store->openSaveScopes(), 0);
}

TEST_F(SaveScopeTest, ScopesNestAndOnlyTheOutermostCommits) {
  {
    const SaveScope outer;
    Move(store, 1);
    Move(store, 2);
    EXPECT_TRUE(store->commits.empty());
    // Both calls to Move opened and closed an inner scope on the same store, which brought the
    // count from 1 to 2 and back without a commit.
    EXPECT_EQ(store->openSaveScopes(), 1);
  }
  ASSERT_EQ(store->commits.size(), 1u);
  EXPECT_EQ(store->commits[0].ints.at("moves"), 2);
}

// Runs one action per way of leaving a scope and checks that the count of open scopes is back at
// 0. A normal end and an early return commit at once. Unwinding from an exception closes the scope
// without a commit, but keeps the value pending, so the plain save afterwards writes "board 3".
TEST_F(SaveScopeTest, EveryWayOutOfAnActionClosesItsScope) {
  struct Case {
    const char* name;
    void (*action)(const std::shared_ptr<PreferenceStore>&);
    std::size_t commits;  // right after the action
    const char* game;     // as committed after the next plain save
  } cases[] = {
      {"to its end", [](const std::shared_ptr<PreferenceStore>& s) { Move(s, 1); }, 1, "board 1"},
      {"an early return", [](const std::shared_ptr<PreferenceStore>& s) { Move(s, 2, true); }, 1, "board 2"},
      {"an exception",
       [](const std::shared_ptr<PreferenceStore>& s) {
         try {
           const SaveScope scope;
           s->setString("game", "board 3");
           s->save();
           throw std::runtime_error("cut short");
         } catch (const std::runtime_error&) {
         }
       },
       0, "board 3"},
  };
  for (const Case& c : cases) {
    // A new store per case starts the commit count at zero. It must also be installed in the
    // platform, because the exception case opens its scope without naming a store.
    store = std::make_shared<RecordingStore>();
    Platform::setPrefs(store);
    ScopedLogCapture capture;
    c.action(store);
    EXPECT_EQ(store->openSaveScopes(), 0) << c.name;
    EXPECT_EQ(store->commits.size(), c.commits) << c.name;
    store->save();  // the next action's save carries what an interrupted one left pending
    EXPECT_EQ(store->saved().strings.at("game"), c.game) << c.name;
  }
}

TEST_F(SaveScopeTest, AFailedCommitKeepsTheActionPendingForTheNextSave) {
  ScopedLogCapture capture;
  store->failing = true;
  // The saves inside the scope cannot report the failure, as the commit happens only when the
  // scope closes. It shows up in the log instead, and the values stay pending.
  Move(store, 1);
  EXPECT_TRUE(capture.contains("could not be committed"));
  EXPECT_TRUE(store->saved().empty());
  store->failing = false;
  EXPECT_TRUE(store->save());
  // Step 1 gives a score of 1 * 5 = 5, carried over from the failed commit without being set
  // again.
  EXPECT_EQ(store->saved().ints.at("score"), 5);
}

TEST_F(SaveScopeTest, ClosingAScopeThatWasNeverOpenedIsRefusedAndHarmless) {
  ScopedLogCapture capture;
  EXPECT_FALSE(store->closeSaveScope(true));
  EXPECT_TRUE(capture.contains("never opened"));
  // A plain save still commits straight away, so the refused close did not disturb the count of
  // open scopes.
  store->setInt("moves", 1);
  EXPECT_TRUE(store->save());
  EXPECT_EQ(store->commits.size(), 1u);
}

TEST(SaveScopeSqliteTest, ScopedActionsPersistThroughTheBackgroundWriter) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("prefs.sqlite");
  {
    auto sqlite = std::make_shared<SqlitePreferenceStore>(path, SqlitePreferenceStore::Writes::Background);
    for (int step = 1; step <= 20; ++step) Move(sqlite, step);  // a scope over the store given
    // Waits for the writer, so commitCount is read when nothing is left in flight. The count has
    // only a lower bound because the writer may merge several of the 20 actions into one commit.
    ASSERT_TRUE(sqlite->waitIdle());
    EXPECT_GE(sqlite->commitCount(), 1);
  }
  const SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.getString("game"), "board 20");
  EXPECT_EQ(reopened.getInt("moves"), 20);
  // The last step wins: 20 * 5 = 100.
  EXPECT_EQ(reopened.getInt("score"), 100);
}

}  // namespace
}  // namespace eng
