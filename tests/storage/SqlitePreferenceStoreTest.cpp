/*
 * Tests the SQLite preference store on real files: what survives a reopening, and what happens
 * when the file is damaged or cannot be created. Most tests write with one store in an inner
 * block, let it close, and open a second one on the same path. A damaged database is renamed with
 * the suffix .corrupt and replaced by an empty one, whereas a path that cannot be used leaves the
 * store working in memory. Both outcomes are logged, so a log capture is set up before the store
 * under test is opened.
 */
#include "engine/platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tests/storage/TestFolder.h"

namespace eng {
namespace {

void WriteFile(const std::string& path, const std::string& text) {
  // The temporary stream replaces any earlier content and is closed at the end of the statement,
  // so the file is complete on return.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(PreferenceStoreTest, KindsAreSeparateAndSetsAreReadBackBeforeSaving) {
  cardolia_test::TestFolder folder;
  MemoryPreferenceStore memory;
  SqlitePreferenceStore sqlite(folder.file("prefs.sqlite"));
  // Runs the same checks on both stores. One key can hold an int and a string side by side, and
  // asking for a kind that was not set gives no value rather than a conversion.
  for (PreferenceStore* store : {static_cast<PreferenceStore*>(&memory), static_cast<PreferenceStore*>(&sqlite)}) {
    EXPECT_FALSE(store->hasKey("k"));
    store->setInt("k", -7);
    store->setString("k", "text");
    EXPECT_TRUE(store->hasKey("k"));
    EXPECT_EQ(store->getInt("k"), -7);
    EXPECT_EQ(store->getString("k"), "text");
    EXPECT_FALSE(store->getFloat("k").has_value());
    EXPECT_TRUE(store->save());
    EXPECT_EQ(store->getInt("k"), -7);
  }
}

TEST(SqlitePreferenceStoreTest, OnlySavedValuesSurviveTheStore) {
  cardolia_test::TestFolder folder;
  // The folder "sub" does not exist yet; the store has to create it to be persistent.
  const std::string path = folder.file("sub/prefs.sqlite");
  // The length is given because the text has a zero byte after "line": 4 + 1 + 21 = 26. Without it
  // the string would end there and the test would not show that zero bytes survive.
  const std::string text("line\0with nul and 'quotes'", 26);
  {
    SqlitePreferenceStore store(path);
    ASSERT_TRUE(store.isPersistent());
    store.setInt("saved", 1);
    store.setFloat("f", 0.1f);
    store.setString("s", text);
    ASSERT_TRUE(store.save());
    store.setInt("saved", 2);
    store.setInt("unsaved", 3);
  }
  SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.getInt("saved"), 1);
  EXPECT_FALSE(reopened.hasKey("unsaved"));
  EXPECT_EQ(reopened.getFloat("f"), 0.1f);
  EXPECT_EQ(reopened.getString("s"), text);
}

TEST(SqlitePreferenceStoreTest, UnusableDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("prefs.sqlite");
  {
    SqlitePreferenceStore store(path);
    store.setString("big", std::string(20000, 'x'));
    ASSERT_TRUE(store.save());
  }
  // The first text has no SQLite header at all. The second begins with the genuine 16-byte header,
  // zero byte included, and breaks off after it, so looking at the header alone would not reject
  // it.
  const std::string cases[] = {"not a database at all", "SQLite format 3" + std::string(1, '\0') + "garbage"};
  for (const std::string& content : cases) {
    WriteFile(path, content);
    // A log left by the earlier store does not belong to the new content and must not be applied
    // to it. Removing a file that is not there is no error.
    std::filesystem::remove(path + "-wal");
    ScopedLogCapture capture;
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_FALSE(store.hasKey("big"));
    EXPECT_TRUE(capture.contains(".corrupt"));
    // The size shows that the file was moved whole: 21 bytes for the first case, then 23 for the
    // second, which takes the place of the first.
    EXPECT_EQ(std::filesystem::file_size(path + ".corrupt"), content.size());
    store.setInt("after", 1);
    EXPECT_TRUE(store.save());
  }
}

TEST(SqlitePreferenceStoreTest, DamagedPagesFailTheIntegrityCheck) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("prefs.sqlite");
  {
    SqlitePreferenceStore store(path);
    // About 100 KB of values spreads the data over many pages, so the middle of the file lies
    // within them.
    for (int i = 0; i < 2000; ++i) store.setString("key" + std::to_string(i), std::string(50, 'v'));
    ASSERT_TRUE(store.save());
  }
  {
    // Fold the log into the database, then overwrite the middle of it.
    SqlitePreferenceStore checkpoint(path);
  }
  // Opening for both input and output keeps the existing content; output alone would truncate the
  // file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(path) / 2));
  file << std::string(8192, '\x5a');
  file.close();
  ScopedLogCapture capture;
  SqlitePreferenceStore store(path);
  EXPECT_TRUE(capture.contains(".corrupt"));
  EXPECT_FALSE(store.hasKey("key0"));
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
}

// Damage the reading of the values never touches (another table of the same file): only the
// integrity check at opening finds it.
TEST(SqlitePreferenceStoreTest, DamageOutsideTheValuesFailsTheIntegrityCheckToo) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("prefs.sqlite");
  {
    SqlitePreferenceStore store(path);
    store.setInt("key0", 1);
    ASSERT_TRUE(store.save());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=DELETE; CREATE TABLE other(x); "
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO other SELECT printf('%0100d', i) FROM n;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                   "WHERE name = 'other'",
                               -1, &query, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  const std::int64_t root = sqlite3_column_int64(query, 0);
  const std::int64_t pageSize = sqlite3_column_int64(query, 1);
  // The statement has to be finalized first, as sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(query);
  sqlite3_close(db);
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page n starts at (n - 1) * pageSize: page 3 with 4096-byte
    // pages starts at byte 8192. Only this page of the other table is overwritten, and the table
    // of values stays readable.
    file.seekp(static_cast<std::streamoff>((root - 1) * pageSize));
    file << std::string(static_cast<std::size_t>(pageSize), '\x5a');
  }
  ScopedLogCapture capture;
  SqlitePreferenceStore store(path);
  EXPECT_TRUE(capture.contains("integrity check")) << "the damaged table went unnoticed";
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
  EXPECT_FALSE(store.hasKey("key0"));
  EXPECT_TRUE(store.isPersistent());
}

TEST(SqlitePreferenceStoreTest, UncreatableDatabaseKeepsValuesInMemoryOnly) {
  cardolia_test::TestFolder folder;
  // A plain file in place of the parent folder makes creating the database impossible whatever the
  // user's permissions are.
  WriteFile(folder.file("file"), "a plain file where a folder should be");
  ScopedLogCapture capture;
  SqlitePreferenceStore store(folder.file("file/prefs.sqlite"));
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(capture.contains("will not be saved"));
  store.setInt("k", 1);
  // Save admits that nothing was written, yet the value stays readable for as long as the store
  // lives.
  EXPECT_FALSE(store.save());
  EXPECT_EQ(store.getInt("k"), 1);
}

TEST(SqlitePreferenceStoreTest, AppStoreLivesInTheWritableFolder) {
  cardolia_test::TestFolder folder;
  Platform::useSqlitePrefs();
  Platform::prefs().setInt("k", 4);
  EXPECT_TRUE(Platform::prefs().save());
  // Switches the platform away from the SQLite store, so the value below is read from the file by
  // a separate store.
  Platform::useMemoryPrefs();
  EXPECT_EQ(SqlitePreferenceStore(folder.file("prefs.sqlite")).getInt("k"), 4);
}

}  // namespace
}  // namespace eng
