/*
 * Kills a process in the middle of writing preferences and checks that the file holds one whole
 * flush, no older than the last one reported. The child writes the same generation number to every
 * key, saves, and sends the number through a pipe once the flush is durable. The parent reads a
 * random number of reports, kills the child, and reopens the file to compare. All rounds share one
 * file, so each child carries on from what the killed one left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/platform/SqlitePreferenceStore.h"
#include "tests/storage/TestFolder.h"

namespace eng {
namespace {

constexpr int kKeys = 400;

std::string Key(int i) { return "key" + std::to_string(i); }

// The generation every key holds, or -1 when the keys disagree; 0 for a store never flushed.
int ConsistentGeneration(const SqlitePreferenceStore& store) {
  const auto first = store.getInt(Key(0));
  const int generation = first.value_or(0);
  for (int i = 0; i < kKeys; ++i) {
    if (store.getInt(Key(i)).value_or(0) != generation) return -1;
  }
  if (generation > 0 && store.getString("text") != std::to_string(generation) + std::string(300, '.')) return -1;
  return generation;
}

using Writes = SqlitePreferenceStore::Writes;

// Child: flushes generation after generation, reporting each finished flush on the pipe. With
// background writes a few saves queue up before the child waits for the writer and reports.
[[noreturn]] void FlushForever(const std::string& path, Writes writes, int writeEnd) {
  // Opened after the fork, since an SQLite connection must not be carried from one process into
  // another.
  SqlitePreferenceStore store(path, writes);
  int generation = std::max(ConsistentGeneration(store), 0);
  // With background writes the reported generations rise by 3, as in 3, 6, 9, so a kill can land
  // while several saves are queued.
  const int savesPerReport = writes == Writes::Background ? 3 : 1;
  for (int round = 0; round < 1000000; ++round) {
    for (int save = 0; save < savesPerReport; ++save) {
      ++generation;
      for (int i = 0; i < kKeys; ++i) store.setInt(Key(i), generation);
      store.setString("text", std::to_string(generation) + std::string(300, '.'));
      // The exit codes tell the failures apart in the parent's message: 2 for a save, 3 for the
      // pipe, 4 for the background writer. _exit leaves without running the test runner's exit
      // handlers, which the child inherited.
      if (!store.save()) _exit(2);
    }
    if (!store.waitIdle()) _exit(4);
    if (write(writeEnd, &generation, sizeof generation) != sizeof generation) _exit(3);
  }
  _exit(0);
}

// Reads flush reports until count have arrived; the last reported generation, or -1.
int AwaitFlushes(int readEnd, int count) {
  int generation = -1;
  for (int i = 0; i < count; ++i) {
    // A child that died closes its end of the pipe, so read returns 0 here and the result is -1.
    if (read(readEnd, &generation, sizeof generation) != sizeof generation) return -1;
  }
  return generation;
}

class SqliteKillTest : public ::testing::TestWithParam<Writes> {};

TEST_P(SqliteKillTest, KilledWhileFlushingLeavesAWholeFlush) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("prefs.sqlite");
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 6; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      FlushForever(path, GetParam(), pipeEnds[1]);
    }
    // The parent must close its own copy of the write end, or read would wait forever after a
    // child failed.
    close(pipeEnds[1]);
    const int acknowledged = AwaitFlushes(pipeEnds[0], 1 + static_cast<int>(random() % 20));
    // Up to 20 ms more, so the kill falls at varying points of a flush.
    usleep(random() % 20000);
    ::kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the store is opened, so that its file locks are released.
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_GT(acknowledged, 0) << "the flushing child failed, status " << status;

    SqlitePreferenceStore store(path);
    ASSERT_TRUE(store.isPersistent());
    const int generation = ConsistentGeneration(store);
    // A larger generation is fine, as the child may have finished a flush after the last report
    // was read. Keys that disagree give -1 and fail here.
    EXPECT_GE(generation, acknowledged) << "a reported flush was lost or half read back";
  }
}

INSTANTIATE_TEST_SUITE_P(Writes, SqliteKillTest, ::testing::Values(Writes::OnSave, Writes::Background),
                         [](const auto& info) { return info.param == Writes::OnSave ? "OnSave" : "Background"; });

}  // namespace
}  // namespace eng
