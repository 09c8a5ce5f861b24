/*
 * Runs small coroutines on a RoutineScheduler and checks when they go on, when they end and
 * whether their frames are freed. Each routine writes its progress to a Tracker, and a Guard
 * inside some of them counts destruction. Starting a routine runs it to its first wait; after that
 * it moves only when the clock begins a frame and the scheduler is then updated. Trackers are
 * reached by raw pointer, so they must outlive the routines that use them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"

namespace {

using eng::Routine;
using eng::RoutineScheduler;
using eng::Time;

struct Tracker {
  int constructed = 0;
  int destroyed = 0;
  std::vector<std::string> steps;
};

// Counts its own destruction, so a test can see that a stopped frame was freed.
struct Guard {
  Tracker* tracker;
  explicit Guard(Tracker* t) : tracker(t) { ++tracker->constructed; }
  ~Guard() { ++tracker->destroyed; }
};

class RoutineTest : public ::testing::Test {
 protected:
  // The clock moves first, so that the routines updated next see this frame's time.
  void frame(float dt = 0.1f) {
    time.beginFrame(dt);
    scheduler.update();
  }
  // Declared first so it outlives the routines the scheduler frees when the test ends.
  Tracker t{};
  // The scheduler is constructed from this clock, so the clock must be declared before it.
  Time time;
  RoutineScheduler scheduler{time};
};

// The guard lives in the coroutine's frame, so it is destroyed when the routine finishes or when a
// stop frees the frame in the middle of the wait.
Routine waitsGameSeconds(Tracker* t, double seconds) {
  Guard guard(t);
  t->steps.push_back("before");
  co_await eng::waitSeconds(seconds);
  t->steps.push_back("after");
}

Routine waitsRealSeconds(Tracker* t, double seconds) {
  t->steps.push_back("before");
  co_await eng::waitRealSeconds(seconds);
  t->steps.push_back("after");
}

Routine waitsFrames(Tracker* t, int frames) {
  for (int i = 0; i < frames; ++i) {
    t->steps.push_back("frame" + std::to_string(i));
    co_await eng::nextFrame();
  }
  t->steps.push_back("done");
}

Routine waitsFor(Tracker* t, const bool* flag) {
  co_await eng::waitUntil([flag] { return *flag; });
  t->steps.push_back("condition");
}

TEST_F(RoutineTest, StartRunsUpToTheFirstWait) {
  const auto handle = scheduler.start(waitsGameSeconds(&t, 1.0));
  EXPECT_EQ(t.steps, (std::vector<std::string>{"before"}));
  EXPECT_TRUE(scheduler.isRunning(handle));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  struct Case {
    float timeScale;
    bool real;
    int framesToFinish;  // frames of 0.1 s real time
  };
  // At scale 5 a 0.1 s frame adds 0.5 game seconds, so one second takes 2 frames; at 0.5 it takes
  // 20. Real waits take 10 at any scale, even 0.
  const Case cases[] = {{1.0f, false, 10}, {5.0f, false, 2}, {0.5f, false, 20}, {5.0f, true, 10}, {0.0f, true, 10}};
  for (const Case& c : cases) {
    Time clock;
    RoutineScheduler s(clock);
    clock.setTimeScale(c.timeScale);
    Tracker t;
    s.start(c.real ? waitsRealSeconds(&t, 1.0) : waitsGameSeconds(&t, 1.0));
    int frames = 0;
    // The limit turns a wait that does not end into a failed check instead of a hang.
    while (t.steps.size() < 2 && frames < 100) {
      clock.beginFrame(0.1f);
      s.update();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToFinish) << "scale " << c.timeScale << (c.real ? " real" : " game");
  }
}

TEST_F(RoutineTest, AZeroWaitAndNextFrameGoOnInTheNextFrame) {
  scheduler.start(waitsFrames(&t, 2));
  EXPECT_EQ(t.steps.size(), 1u);
  frame();
  EXPECT_EQ(t.steps.size(), 2u);
  frame();
  EXPECT_EQ(t.steps.back(), "done");

  Tracker zero;
  // Zero seconds still gives up the rest of this frame, and a next frame of zero length is enough
  // to go on.
  scheduler.start(waitsGameSeconds(&zero, 0.0));
  EXPECT_EQ(zero.steps.size(), 1u);
  frame(0.0f);
  EXPECT_EQ(zero.steps.back(), "after");
}

TEST_F(RoutineTest, ConditionIsCheckedEachLaterFrame) {
  bool flag = true;
  scheduler.start(waitsFor(&t, &flag));
  EXPECT_TRUE(t.steps.empty());  // not in the frame it began
  flag = false;
  frame();
  frame();
  EXPECT_TRUE(t.steps.empty());
  flag = true;
  frame();
  EXPECT_EQ(t.steps, (std::vector<std::string>{"condition"}));
}

TEST_F(RoutineTest, StopMidWaitDestroysTheFrameAndItsLocals) {
  const auto handle = scheduler.start(waitsGameSeconds(&t, 5.0));
  frame();
  scheduler.stop(handle);
  EXPECT_EQ(t.destroyed, 1);
  EXPECT_FALSE(scheduler.isRunning(handle));
  // 60 frames make 6 s, past the 5 s wait, so a routine still alive would have logged "after".
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(t.steps, (std::vector<std::string>{"before"}));
  scheduler.stop(handle);  // stopping again does nothing
  scheduler.stop({});
  EXPECT_EQ(scheduler.count(), 0u);
}

Routine parent(Tracker* t) {
  Guard guard(t);
  t->steps.push_back("parent start");
  co_await waitsGameSeconds(t, 1.0);
  t->steps.push_back("parent end");
}

TEST_F(RoutineTest, ASubroutineRunsToItsEndBeforeTheCallerGoesOn) {
  scheduler.start(parent(&t));
  EXPECT_EQ(t.steps, (std::vector<std::string>{"parent start", "before"}));
  // Ten frames of 0.1 s end the inner wait, and the caller goes on in that same frame, without
  // losing one more.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(t.steps, (std::vector<std::string>{"parent start", "before", "after", "parent end"}));
}

TEST_F(RoutineTest, StoppingTheCallerFreesTheSubroutineToo) {
  const auto handle = scheduler.start(parent(&t));
  frame();
  scheduler.stop(handle);
  EXPECT_EQ(t.constructed, 2);
  EXPECT_EQ(t.destroyed, 2);
}

// The handle is passed by pointer because it exists only once start() has returned. The first wait
// makes sure it has been assigned before it is read here.
Routine stopsItself(Tracker* t, RoutineScheduler* s, const eng::RoutineHandle* self) {
  co_await eng::nextFrame();
  s->stop(*self);
  t->steps.push_back("ran on after stop");
  co_await eng::nextFrame();
  t->steps.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnUntilItsNextWait) {
  eng::RoutineHandle handle;
  handle = scheduler.start(stopsItself(&t, &scheduler, &handle));
  frame();
  frame();
  EXPECT_EQ(t.steps, (std::vector<std::string>{"ran on after stop"}));
  EXPECT_EQ(scheduler.count(), 0u);
}

Routine throws(Tracker* t) {
  co_await eng::nextFrame();
  t->steps.push_back("throwing");
  throw std::runtime_error("bad data");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  Tracker t, other;
  scheduler.start(throws(&t));
  // This one needs three frames to reach "done", so it must be updated again after the other has
  // thrown.
  scheduler.start(waitsFrames(&other, 3));
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(t.steps, (std::vector<std::string>{"throwing"}));
  EXPECT_EQ(other.steps.back(), "done");
}

TEST_F(RoutineTest, RoutinesStartedDuringAPassRunAtOnceAndWaitTheirTurn) {
  struct Spawn {
    static Routine run(Tracker* t, RoutineScheduler* s) {
      co_await eng::nextFrame();
      // Each start logs "frame0" at once, giving 50 steps. The new routines must not be resumed in
      // the same pass, or there would already be 100; their "done" comes in the next frame.
      for (int i = 0; i < 50; ++i) s->start(waitsFrames(t, 1));  // grows the list mid-pass
    }
  };
  scheduler.start(Spawn::run(&t, &scheduler));
  frame();
  EXPECT_EQ(t.steps.size(), 50u);
  frame();
  EXPECT_EQ(t.steps.size(), 100u);
  EXPECT_EQ(scheduler.count(), 0u);
}

TEST_F(RoutineTest, StoppingAnOwnersRoutinesOutsideAPassStopsEveryOne) {
  // Outside the frame's routine pass each stop compacts the list: none may be skipped.
  const auto* owner = reinterpret_cast<const eng::Component*>(&t);
  // These addresses serve only as two distinct keys. No component lives there, so the test relies
  // on owners being compared and not read.
  const auto* other = reinterpret_cast<const eng::Component*>(&time);
  for (int i = 0; i < 5; ++i) scheduler.start(waitsGameSeconds(&t, 10.0), owner);
  scheduler.start(waitsGameSeconds(&t, 10.0), other);
  scheduler.stopOwnedBy(owner);
  EXPECT_EQ(t.destroyed, 5);
  EXPECT_EQ(scheduler.count(), 1u);
  scheduler.stopAll();
  EXPECT_EQ(t.destroyed, 6);
  EXPECT_EQ(scheduler.count(), 0u);
}

}  // namespace
