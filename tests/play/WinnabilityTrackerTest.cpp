/*
 * Checks the record of which positions in a game can still be won, kept by depth and filled by
 * questions that run on another thread. Observe names the current depth and the board's
 * fingerprint and brings a question to judge it, and polling goes on until the tracker is no
 * longer deciding. Most checks settle one position before observing the next; one test overtakes a
 * running question on purpose.
 */
#include "play/WinnabilityTracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace VOK::PLAY {
namespace {

using namespace std::chrono_literals;

// Builds a question that answers at once. When asked is given it counts the runs, which shows
// whether a verdict was reused; it is atomic because the question runs off the test's thread.
VerdictWorker::Question Answering(Winnable state, std::atomic<int>* asked = nullptr) {
  return [state, asked](const std::atomic<bool>&) {
    if (asked) ++*asked;
    return Verdict{state, state == Winnable::Yes ? std::vector<std::uint8_t>{7} : std::vector<std::uint8_t>{}};
  };
}

// Observes a position and waits until its verdict is in.
void Judge(WinnabilityTracker& tracker, int depth, std::uint64_t fingerprint, Winnable state,
           std::atomic<int>* asked = nullptr) {
  tracker.Observe(depth, fingerprint, Answering(state, asked));
  for (int i = 0; i < 5000 && tracker.Deciding(); ++i) {
    tracker.Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_FALSE(tracker.Deciding());
}

// The loss is dated to the depth right after the last Yes: with Yes at 0 and 1, Unknown at 2 and
// Lost at 3, that is 2, not the 3 where it was proven. A lost position has no line to play, hence
// the null pointer.
TEST(WinnabilityTrackerTest, ALostPositionNamesTheLastWinnableMoveAndTheMoveThatLostIt) {
  WinnabilityTracker tracker;
  Judge(tracker, 0, 100, Winnable::Yes);
  Judge(tracker, 1, 101, Winnable::Yes);
  Judge(tracker, 2, 102, Winnable::Unknown);
  Judge(tracker, 3, 103, Winnable::Lost);
  EXPECT_EQ(tracker.Current(), Winnable::Lost);
  EXPECT_EQ(tracker.LastWinnableDepth(), 1);
  EXPECT_EQ(tracker.LostAtDepth(), 2);
  EXPECT_EQ(tracker.CurrentLine(), nullptr);
}

// The fingerprint decides whether a depth still holds the same position: 100 at depth 0 is
// recognised, while 201 at depth 1 replaces the 101 judged there before.
TEST(WinnabilityTrackerTest, UndoingToAJudgedPositionReusesItsVerdictAndANewMoveForgetsTheOldFuture) {
  WinnabilityTracker tracker;
  std::atomic<int> asked{0};
  Judge(tracker, 0, 100, Winnable::Yes, &asked);
  Judge(tracker, 1, 101, Winnable::Lost, &asked);
  // This question would answer Lost, so a Current of Yes and a count still at 2 show that it was
  // not run.
  tracker.Observe(0, 100, Answering(Winnable::Lost, &asked));  // undo: the same board again
  EXPECT_FALSE(tracker.Deciding());
  EXPECT_EQ(tracker.Current(), Winnable::Yes);
  ASSERT_NE(tracker.CurrentLine(), nullptr);
  EXPECT_EQ(asked, 2);
  Judge(tracker, 1, 201, Winnable::Yes, &asked);  // another move from there
  EXPECT_EQ(tracker.Current(), Winnable::Yes);
  EXPECT_EQ(asked, 3);
  // The current position is winnable, so there is no loss to go back from, even though depths 0
  // and 1 are both Yes.
  EXPECT_FALSE(tracker.LastWinnableDepth());
}

// The overtaken question gives an ordinary Lost, so the tracker cannot drop it by its content and
// has to know that it belongs to a position left behind.
TEST(WinnabilityTrackerTest, TheVerdictOfAPositionLeftBehindIsNeverShown) {
  WinnabilityTracker tracker;
  std::atomic<bool> release{false}, started{false};
  tracker.Observe(0, 100, [&release, &started](const std::atomic<bool>& cancel) {
    started = true;
    while (!release && !cancel) std::this_thread::sleep_for(1ms);
    return Verdict{Winnable::Lost, {}};  // answers "lost" even when told to stop
  });
  for (int i = 0; i < 5000 && !started; ++i) std::this_thread::sleep_for(1ms);  // the first question runs
  ASSERT_TRUE(started);
  tracker.Observe(1, 101, [&release](const std::atomic<bool>&) {
    while (!release) std::this_thread::sleep_for(1ms);
    return Verdict{Winnable::Yes, {1}};
  });
  // For these 50 rounds the second question is held back and the first has been told to stop, so a
  // verdict showing up here could only be the stale one.
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(tracker.Poll());
    EXPECT_EQ(tracker.Current(), Winnable::Unknown);
    std::this_thread::sleep_for(1ms);
  }
  release = true;
  for (int i = 0; i < 5000 && tracker.Deciding(); ++i) {
    tracker.Poll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(tracker.Current(), Winnable::Yes);
}

TEST(WinnabilityTrackerTest, ResetForgetsEverything) {
  WinnabilityTracker tracker;
  Judge(tracker, 0, 100, Winnable::Yes);
  Judge(tracker, 1, 101, Winnable::Lost);
  tracker.Reset();
  EXPECT_EQ(tracker.Current(), Winnable::Unknown);
  EXPECT_FALSE(tracker.LastWinnableDepth());
  // The same depth and fingerprint as before Reset: were the old Yes still on record, it would be
  // reused and Lost would not come out.
  Judge(tracker, 0, 100, Winnable::Lost);
  EXPECT_EQ(tracker.Current(), Winnable::Lost);
}

}  // namespace
}  // namespace VOK::PLAY
