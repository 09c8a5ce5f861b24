/*
 * Drives a PreferenceWriter through a commit function that can block and fail on demand, so each
 * test decides what is queued while a commit is running. Values go in through submit, come out on
 * the writer's side as batches passed to Gate::commit, and are compared there with what should
 * have been merged. Tests that need a commit in flight wait for it with awaitBatches, submit more,
 * and only then open the gate. Opening must come before waitIdle or the end of the writer, since
 * both wait for a commit that the closed gate holds.
 */
#include "engine/platform/PreferenceWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace eng {
namespace {

using Values = PreferenceWriter::Values;

Values Ints(std::initializer_list<std::pair<const std::string, std::int32_t>> ints) {
  Values values;
  values.ints = ints;
  return values;
}

// A commit function the test holds shut until it opens it; it records every batch it is given
// and fails the given number of commits after opening.
class Gate {
 public:
  // Records the batch before blocking, so awaitBatches(n) returns once the nth commit has begun,
  // not once it has finished. The wait releases the mutex, which lets the test thread call open
  // and batches meanwhile. Once open, the gate stays open: open(1) fails one commit, and later
  // ones succeed without blocking.
  bool commit(const Values& batch) {
    std::unique_lock lock(mutex_);
    batches_.push_back(batch);
    entered_.notify_all();
    opened_.wait(lock, [this] { return open_; });
    if (failures_ == 0) return true;
    --failures_;
    return false;
  }
  void awaitBatches(std::size_t count) {
    std::unique_lock lock(mutex_);
    entered_.wait(lock, [&] { return batches_.size() >= count; });
  }
  void open(int failures = 0) {
    std::lock_guard lock(mutex_);
    open_ = true;
    failures_ = failures;
    opened_.notify_all();
  }
  std::vector<Values> batches() {
    std::lock_guard lock(mutex_);
    return batches_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable entered_, opened_;
  std::vector<Values> batches_;
  bool open_ = false;
  int failures_ = 0;
};

// While {a: 1} is held in the gate, the three later submits merge key by key: a goes from 2 to 3,
// b stays 1 and c is added. The second batch is therefore {a: 3, b: 1, c: 1}, and two commits
// cover four submits.
TEST(PreferenceWriterTest, BatchesQueuedDuringACommitGoOutAsOneWithTheLatestValues) {
  Gate gate;
  PreferenceWriter writer([&](const Values& v) { return gate.commit(v); });
  writer.submit(Ints({{"a", 1}}));
  gate.awaitBatches(1);  // the first commit is running
  writer.submit(Ints({{"a", 2}, {"b", 1}}));
  writer.submit(Ints({{"a", 3}}));
  writer.submit(Ints({{"c", 1}}));
  gate.open();
  EXPECT_TRUE(writer.waitIdle());
  const auto batches = gate.batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].ints, (std::unordered_map<std::string, std::int32_t>{{"a", 1}}));
  EXPECT_EQ(batches[1].ints, (std::unordered_map<std::string, std::int32_t>{{"a", 3}, {"b", 1}, {"c", 1}}));
  EXPECT_EQ(writer.commitCount(), 2);
}

TEST(PreferenceWriterTest, AFailedBatchIsRetriedUnderNewerValues) {
  Gate gate;
  // With a retry delay of an hour, the second commit can only come from the new submit. It also
  // shows that waitIdle reports a failure at once instead of sitting out the delay.
  PreferenceWriter writer([&](const Values& v) { return gate.commit(v); }, std::chrono::hours(1));
  writer.submit(Ints({{"a", 1}, {"b", 1}}));
  gate.open(1);
  EXPECT_FALSE(writer.waitIdle());
  EXPECT_TRUE(writer.failing());
  writer.submit(Ints({{"b", 2}}));  // wakes the writer long before the retry delay
  EXPECT_TRUE(writer.waitIdle());
  EXPECT_FALSE(writer.failing());
  const auto batches = gate.batches();
  ASSERT_EQ(batches.size(), 2u);
  // The failed {a: 1, b: 1} is the base and the newer {b: 2} is laid over it, so a is not lost and
  // b is not set back.
  EXPECT_EQ(batches[1].ints, (std::unordered_map<std::string, std::int32_t>{{"a", 1}, {"b", 2}}));
}

// A set queued while the commit that fails is still running is newer than the failed batch:
// the retry must carry it, not the older value of the failed batch.
TEST(PreferenceWriterTest, ValuesQueuedDuringAFailingCommitWinOverItsValues) {
  Gate gate;
  PreferenceWriter writer([&](const Values& v) { return gate.commit(v); }, std::chrono::milliseconds(1));
  writer.submit(Ints({{"a", 1}, {"b", 1}}));
  gate.awaitBatches(1);  // the commit that will fail is running
  writer.submit(Ints({{"a", 2}}));
  gate.open(1);
  EXPECT_TRUE(writer.waitIdle());
  const auto batches = gate.batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[1].ints, (std::unordered_map<std::string, std::int32_t>{{"a", 2}, {"b", 1}}));
}

TEST(PreferenceWriterTest, AFailedBatchIsRetriedAfterTheDelayWithoutNewValues) {
  Gate gate;
  PreferenceWriter writer([&](const Values& v) { return gate.commit(v); }, std::chrono::milliseconds(1));
  writer.submit(Ints({{"a", 1}}));
  gate.open(1);
  // The second batch has to be awaited before waitIdle, which may otherwise return false for the
  // first failure while the retry is still pending.
  gate.awaitBatches(2);
  EXPECT_TRUE(writer.waitIdle());
  EXPECT_EQ(gate.batches().back().ints, (std::unordered_map<std::string, std::int32_t>{{"a", 1}}));
}

TEST(PreferenceWriterTest, EndingTheWriterCommitsWhatIsQueued) {
  // Declared outside the block because the writer's last commit, made while it is being destroyed,
  // still calls into the gate.
  Gate gate;
  {
    PreferenceWriter writer([&](const Values& v) { return gate.commit(v); });
    writer.submit(Ints({{"a", 1}}));
    gate.awaitBatches(1);
    writer.submit(Ints({{"a", 2}}));
    gate.open();
  }
  const auto batches = gate.batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[1].ints.at("a"), 2);
}

TEST(PreferenceWriterTest, NothingSubmittedIsIdleAndEmptyBatchesAreNotCommitted) {
  Gate gate;
  // Opened beforehand, so that a wrongly committed empty batch would be recorded and fail the
  // checks rather than block waitIdle.
  gate.open();
  PreferenceWriter writer([&](const Values& v) { return gate.commit(v); });
  writer.submit(Values{});
  EXPECT_TRUE(writer.waitIdle());
  EXPECT_EQ(writer.commitCount(), 0);
  EXPECT_TRUE(gate.batches().empty());
}

}  // namespace
}  // namespace eng
