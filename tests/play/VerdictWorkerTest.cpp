/*
 * Checks a worker that answers questions away from the calling thread and keeps only the newest
 * one. Ask returns a ticket, TakeAnswer gives the finished answer or nothing, and a later Ask, a
 * Forget or the worker's destruction stops the running question through the cancel flag passed to
 * it. The tests steer the timing with atomics that question and test share, and their waits are
 * polls of at most 5000 rounds.
 */
#include "play/VerdictWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace VOK::PLAY {
namespace {

using namespace std::chrono_literals;

// A question that runs until it is cancelled or released, then answers with its tag.
struct SlowQuestion {
  // Pointers, so that copies of the question still signal the test's own flags.
  std::atomic<bool>* release;
  std::atomic<int>* cancelled;
  std::uint8_t tag;
  // May stay null when the test has no need to know that the question is running.
  std::atomic<bool>* started = nullptr;
  Verdict operator()(const std::atomic<bool>& cancel) const {
    if (started) *started = true;
    while (!*release) {
      // Looked at about once a millisecond while waiting. The question returns right after
      // counting, so it adds at most one to the count.
      if (cancel) {
        ++*cancelled;
        return {Winnable::Unknown, {}};
      }
      std::this_thread::sleep_for(1ms);
    }
    return {Winnable::Yes, {tag}};
  }
};

// Gives up after 5000 rounds of at least 1 ms and returns nullopt, so a missing answer fails the
// caller's check.
std::optional<VerdictWorker::Answer> WaitForAnswer(VerdictWorker& worker) {
  for (int i = 0; i < 5000; ++i) {
    if (auto answer = worker.TakeAnswer()) return answer;
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

TEST(VerdictWorkerTest, AnswersTheQuestionOnceWithItsTicket) {
  VerdictWorker worker;
  const auto ticket = worker.Ask([](const std::atomic<bool>&) { return Verdict{Winnable::Lost, {}}; });
  const auto answer = WaitForAnswer(worker);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->ticket, ticket);
  EXPECT_EQ(answer->verdict.state, Winnable::Lost);
  // Taking an answer hands it over for good, so a second call finds nothing.
  EXPECT_FALSE(worker.TakeAnswer());
  EXPECT_FALSE(worker.Busy());
}

// The first question can end only by being cancelled, as release is still false then. The tags 1
// and 2 tell whose answer arrives.
TEST(VerdictWorkerTest, ANewQuestionCancelsTheRunningOneAndOnlyItsAnswerArrives) {
  VerdictWorker worker;
  std::atomic<bool> release{false};
  std::atomic<int> cancelled{0};
  std::atomic<bool> started{false};
  worker.Ask(SlowQuestion{&release, &cancelled, 1, &started});
  for (int i = 0; i < 5000 && !started; ++i) std::this_thread::sleep_for(1ms);  // let the first question start
  ASSERT_TRUE(started);
  EXPECT_TRUE(worker.Busy());
  const auto second = worker.Ask(SlowQuestion{&release, &cancelled, 2});
  for (int i = 0; i < 5000 && cancelled == 0; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(cancelled, 1) << "the stale question was not told to stop";
  // The second question is still held back by release, so an answer here could come only from the
  // first.
  EXPECT_FALSE(worker.TakeAnswer()) << "a stale question's answer reached the caller";
  release = true;
  const auto answer = WaitForAnswer(worker);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->ticket, second);
  EXPECT_EQ(answer->verdict.line, std::vector<std::uint8_t>{2});
}

TEST(VerdictWorkerTest, ForgetDropsTheRunningQuestionAndLeavesTheWorkerIdle) {
  VerdictWorker worker;
  std::atomic<bool> release{false};
  std::atomic<int> cancelled{0};
  std::atomic<bool> started{false};
  worker.Ask(SlowQuestion{&release, &cancelled, 1, &started});
  for (int i = 0; i < 5000 && !started; ++i) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(started);
  worker.Forget();
  for (int i = 0; i < 5000 && cancelled == 0; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(cancelled, 1);
  // The count rises just before the question returns, so the worker may still be busy for a
  // moment.
  for (int i = 0; i < 5000 && worker.Busy(); ++i) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(worker.Busy());
  EXPECT_FALSE(worker.TakeAnswer());
}

// The questions come without a pause, so overtaken ones may or may not run; what counts is that
// the answer has the last ticket and the last value, 199. The counter stops at 200, which a
// uint8_t still holds.
TEST(VerdictWorkerTest, ManyQuestionsInARowEndWithTheLastOnesAnswer) {
  VerdictWorker worker;
  std::uint64_t last = 0;
  for (std::uint8_t i = 0; i < 200; ++i)
    last = worker.Ask([i](const std::atomic<bool>& cancel) {
      return cancel ? Verdict{} : Verdict{Winnable::Yes, {i}};
    });
  const auto answer = WaitForAnswer(worker);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->ticket, last);
  EXPECT_EQ(answer->verdict.line, std::vector<std::uint8_t>{199});
}

// Release never comes, so leaving the inner scope depends on the destructor raising cancel. It
// also has to wait for the question to end: the count is read right afterwards, and the question
// points to locals of this test.
TEST(VerdictWorkerTest, DestroyingTheWorkerStopsARunningQuestion) {
  std::atomic<bool> release{false};
  std::atomic<int> cancelled{0};
  std::atomic<bool> started{false};
  {
    VerdictWorker worker;
    worker.Ask(SlowQuestion{&release, &cancelled, 1, &started});
    // Waits until the worker runs the question, however loaded the machine.
    for (int i = 0; i < 5000 && !started; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(started);
  }
  EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace VOK::PLAY
