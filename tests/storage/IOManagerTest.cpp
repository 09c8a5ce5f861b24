/*
 * Checks the preference manager that sits between the game and the platform's preference store.
 * Values are set and read in the manager's cache under plain names, reach the store under
 * scrambled keys, and are kept once SaveAll commits. The fixture plays the end of a process by
 * dropping what was not saved and building a new manager on the same store. The application
 * identifier is part of every stored key, so the tests install a known one first.
 */
#include "storage/IOManager.h"

#include <gtest/gtest.h>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "storage/AppSettings.h"

namespace VOK::CORE {
namespace {

// The JSON is put together by hand, so the identifier must not contain quotes or backslashes.
void InstallIdentifier(const std::string& identifier) {
  eng::ScopedLogCapture quiet;  // the other settings are absent on purpose
  AppSettings::Install(AppSettings::Parse(R"({"ApplicationIdentifier":")" + identifier + "\"}", "test"));
}

// A store whose commits fail until told otherwise.
class FailingStore : public eng::PreferenceStoreBase {
 public:
  bool failing = true;
  // Makes the base class's protected record of committed values visible to the tests.
  const Values& saved() const { return committed(); }

 protected:
  bool commit(const Values&) override { return !failing; }
};

class IOManagerTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so store and io already exist when the
  // identifier is set. A name first looked up afterwards uses it.
  IOManagerTest() { InstallIdentifier("ab"); }

  // The end of the process: unsaved values are gone and the next process starts a new manager.
  std::unique_ptr<IOManager> Restart() {
    // Dropped before the new manager is built, since its constructor already reads from the store.
    store->dropUnsaved();
    return std::make_unique<IOManager>();
  }

  // Must stay above io: members are initialised in this order, and the manager reads the current
  // store while it is constructed.
  std::shared_ptr<eng::MemoryPreferenceStore> store = eng::Platform::useMemoryPrefs();
  std::unique_ptr<IOManager> io = std::make_unique<IOManager>();
};

// The key is the identifier followed by the name's length, so abc is scrambled with ab3: the first
// two letters cancel to 00, and 0x63 ^ 0x33 is 50. For abcd the key ab4 starts over at the fourth
// letter. Ten characters add two digits, as in ab10.
TEST_F(IOManagerTest, StoredKeyIsTheNameScrambledWithIdentifierAndLength) {
  EXPECT_EQ(io->ParseKey("abc"), "000050");    // c ^ '3'
  EXPECT_EQ(io->ParseKey("abcd"), "00005705");  // c ^ '4', d ^ 'a'
  const std::string nine = "KEY_SOUND", ten = "KEY_SOUNDS";
  EXPECT_EQ(io->ParseKey(nine), IOManager::EncryptKey("ab9", nine));
  EXPECT_EQ(io->ParseKey(ten), IOManager::EncryptKey("ab10", ten));
}

// A name already looked up keeps its stored key when the identifier changes, while a name first
// seen later uses the new one, here with length 5 at its end.
TEST_F(IOManagerTest, DerivationIsKeptForTheProcess) {
  const std::string before = io->ParseKey("KEY_A");
  InstallIdentifier("com.other");
  EXPECT_EQ(io->ParseKey("KEY_A"), before);
  EXPECT_EQ(io->ParseKey("KEY_B"), IOManager::EncryptKey("com.other5", "KEY_B"));
}

TEST_F(IOManagerTest, ConstructionReadsTheUserRecordsThroughTheStore) {
  {
    IOManager writer;
    writer.Set("KEY_PLAYER_NAME", std::string("Ann"));
    writer.Set("KEY_ROBOT_08_NAME_INDEX", 4);
    writer.Set("KEY_ROBOT_08_CHI", std::string("1500"));
    writer.SaveAll();
  }
  auto next = Restart();
  EXPECT_EQ(next->Player().Name(), "Ann");
  EXPECT_EQ(next->Player().Chip(), "");
  EXPECT_EQ(next->Robot(8).Name(), 4);
  EXPECT_EQ(next->Robot(8).Chip(), "1500");
  EXPECT_EQ(next->Robot(1).Chip(), "");
  next->SaveAll();
  // 27 is nine records of three values. The three saved by writer are among them, not on top,
  // because they are fields of those records.
  EXPECT_EQ(store->saved().size(), 27u);  // three defaults per record reach the store
  EXPECT_TRUE(store->saved().ints.count(next->ParseKey("KEY_ROBOT_01_AVARTAR_INDEX")));
}

// Reading an absent key with a default acts like a set: 5 is cached, the later default 9 is
// ignored, and SaveAll writes the 5.
TEST_F(IOManagerTest, ReadDefaultIsCachedAndFlushed) {
  EXPECT_FALSE(io->HasKey("KEY_NEW"));
  EXPECT_EQ(io->GetInt("KEY_NEW", 5), 5);
  EXPECT_TRUE(io->HasKey("KEY_NEW"));
  EXPECT_EQ(io->GetInt("KEY_NEW", 9), 5);
  io->SaveAll();
  EXPECT_EQ(store->saved().ints.at(io->ParseKey("KEY_NEW")), 5);
}

TEST_F(IOManagerTest, UnflushedSetIsLostAtTheEndOfTheProcess) {
  // The third argument saves at once, so 3 is what the store keeps. The 7 set next is visible to
  // this manager but gone after the restart.
  io->Set("KEY_OLD", 3, true);
  io->Set("KEY_OLD", 7);
  io->Set("KEY_NEVER", 7);
  EXPECT_EQ(io->GetInt("KEY_OLD", 5), 7);
  EXPECT_EQ(io->GetInt("KEY_NEVER", 5), 7);
  auto next = Restart();
  EXPECT_EQ(next->GetInt("KEY_OLD", 5), 3);
  EXPECT_EQ(next->GetInt("KEY_NEVER", 5), 5);
}

TEST_F(IOManagerTest, FlushWritesOnlyChangedEntries) {
  io->Set("KEY_I", 1);
  io->Set("KEY_F", 0.25f);
  io->Set("KEY_S", "text");
  io->SaveAll();
  const int written = store->writeCount();
  io->SaveAll();
  // The second SaveAll finds nothing changed and writes no value, yet it still counts as one of
  // the three commits checked at the end.
  EXPECT_EQ(store->writeCount(), written);
  // 0.25 is exact in binary, so float and double compare equal and the entry is not marked as
  // changed. That leaves KEY_S as the single write.
  io->Set("KEY_F", 0.25);  // the same value as a double
  io->Set("KEY_S", "other");
  io->SaveAll();
  EXPECT_EQ(store->writeCount(), written + 1);
  EXPECT_EQ(store->commitCount(), 3);
}

// Every kind of value set and saved is there for the next process, first written and changed.
TEST_F(IOManagerTest, SavedValuesOfEveryKindOutliveTheProcess) {
  io->Set("KEY_I", 3);
  io->Set("KEY_F", 0.5f);
  io->Set("KEY_D", 1.25);
  io->Set("KEY_S", "text");
  ASSERT_TRUE(io->SaveAll());
  auto next = Restart();
  EXPECT_EQ(next->GetInt("KEY_I", -1), 3);
  EXPECT_EQ(next->GetFloat("KEY_F", -1.0f), 0.5f);
  EXPECT_EQ(next->GetDouble("KEY_D", -1.0), 1.25);
  EXPECT_EQ(next->GetString("KEY_S", "none"), "text");
  next->Set("KEY_I", 4);
  next->Set("KEY_F", 0.75f);
  next->Set("KEY_S", "other");
  ASSERT_TRUE(next->SaveAll());
  // The fixture's first manager still caches the old values such as 3, so it is replaced before
  // reading.
  io = Restart();
  EXPECT_EQ(io->GetInt("KEY_I", -1), 4);
  EXPECT_EQ(io->GetFloat("KEY_F", -1.0f), 0.75f);
  EXPECT_EQ(io->GetString("KEY_S", "none"), "other");
}

TEST_F(IOManagerTest, BoolsAreStoredAsInts) {
  io->Set("KEY_FLAG", true, true);
  EXPECT_EQ(store->saved().ints.at(io->ParseKey("KEY_FLAG")), 1);
  // Written past the manager under the stored key, to show that any non-zero number reads as true,
  // not just the 1 that Set produces.
  store->setInt(io->ParseKey("KEY_TWO"), 2);
  EXPECT_TRUE(io->GetBool("KEY_TWO"));
  EXPECT_TRUE(io->GetBool("KEY_ABSENT", true));
}

// The text and the number do not overwrite each other in the cache, and asking for a kind that was
// not set gives the caller's default.
TEST_F(IOManagerTest, KindsAreCachedSeparatelyUnderOneStoredKey) {
  io->Set("KEY_MIXED", "word");
  io->Set("KEY_MIXED", 2.5);
  EXPECT_EQ(io->GetString("KEY_MIXED"), "word");
  EXPECT_EQ(io->GetDouble("KEY_MIXED"), 2.5);
  EXPECT_EQ(io->GetInt("KEY_MIXED", -1), -1);
}

TEST_F(IOManagerTest, FailedFlushIsReportedAndRetried) {
  auto failing = std::make_shared<FailingStore>();
  // io was built on the memory store; its next save goes to whichever store is current, so the
  // swap takes effect without a new manager.
  eng::Platform::setPrefs(failing);
  eng::ScopedLogCapture capture;
  EXPECT_FALSE(io->Set("KEY_I", 1, true));
  EXPECT_TRUE(capture.contains("saving the preferences failed"));
  EXPECT_TRUE(failing->saved().empty());
  io->Set("KEY_I", 2);
  failing->failing = false;
  EXPECT_TRUE(io->SaveAll());
  // The retry carries the latest value, 2, and not the 1 from the failed attempt.
  EXPECT_EQ(failing->saved().ints.at(io->ParseKey("KEY_I")), 2);
  // The 27 record values plus KEY_I make 28, so the failed commit did not mark them as saved.
  EXPECT_EQ(failing->saved().size(), 28u);  // the records' defaults went with it
}

}  // namespace
}  // namespace VOK::CORE
