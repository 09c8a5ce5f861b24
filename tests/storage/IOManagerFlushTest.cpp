#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "storage/IOManager.h"
#include "tests/storage/TestFolder.h"

namespace VOK::CORE {
namespace {

using Writes = eng::SqlitePreferenceStore::Writes;

// The app's store: SaveAll hands the values to the writer, Flush waits until they are on disk.
TEST(IOManagerFlushTest, FlushLeavesEverySavedValueInTheDatabase) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("prefs.sqlite");
  auto store = std::make_shared<eng::SqlitePreferenceStore>(path, Writes::Background);
  eng::Platform::setPrefs(store);
  IOManager io;
  for (int move = 1; move <= 20; ++move) ASSERT_TRUE(io.Set("KEY_MOVE", move, true));
  io.Set("KEY_UNSAVED_UNTIL_FLUSH", std::string("board"));
  EXPECT_EQ(io.GetInt("KEY_MOVE"), 20);
  ASSERT_TRUE(io.Flush());
  const eng::SqlitePreferenceStore reader(path);
  EXPECT_EQ(reader.getInt(io.ParseKey("KEY_MOVE")), 20);
  EXPECT_EQ(reader.getString(io.ParseKey("KEY_UNSAVED_UNTIL_FLUSH")), "board");
  EXPECT_LT(store->commitCount(), 22);  // one commit per SaveAll at most, the initial reads included
  eng::Platform::setPrefs(nullptr);
}

TEST(IOManagerFlushTest, FlushOnAStoreThatCannotPersistIsRefused) {
  cardolia_test::TestFolder folder;
  eng::Platform::useMemoryPrefs();
  IOManager io;
  io.Set("KEY_A", 1);
  EXPECT_TRUE(io.Flush());  // the memory store commits at once
  class Refusing : public eng::PreferenceStoreBase {
   protected:
    bool commit(const Values&) override { return false; }
  };
  eng::Platform::setPrefs(std::make_shared<Refusing>());
  IOManager refused;
  refused.Set("KEY_A", 2);
  EXPECT_FALSE(refused.Flush());
  EXPECT_EQ(refused.GetInt("KEY_A"), 2);
  eng::Platform::setPrefs(nullptr);
}

}  // namespace
}  // namespace VOK::CORE
