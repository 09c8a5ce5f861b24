/*
 * Builds the awaitables for routines and, when a routine suspends on one, stores the wait in its
 * promise for the scheduler to test. The factories hold plain durations; await_suspend() turns
 * them into deadlines.
 */
#include "engine/routine/Wait.h"

#include "engine/routine/RoutineScheduler.h"

namespace eng {

void WaitAwaiter::await_suspend(Routine::Handle handle) {
  auto& promise = handle.promise();
  const RoutineScheduler* scheduler = promise.scheduler;
  RoutineWait wait = std::move(wait_);
  if (scheduler) {
    // The stamp that keeps this wait from ending in the current frame.
    wait.frame = scheduler->frame();
    // waitSeconds(2) awaited at game time 5 gives until = 7; time counts from the co_await, not
    // from the call that made the awaitable.
    if (wait.kind == RoutineWait::Kind::GameSeconds) wait.until += scheduler->gameTime();
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until += scheduler->realTime();
  }
  promise.wait = std::move(wait);
}

WaitAwaiter waitSeconds(double seconds) {
  return WaitAwaiter(RoutineWait{RoutineWait::Kind::GameSeconds, seconds, 0, {}});
}

WaitAwaiter waitRealSeconds(double seconds) {
  return WaitAwaiter(RoutineWait{RoutineWait::Kind::RealSeconds, seconds, 0, {}});
}

WaitAwaiter nextFrame() { return WaitAwaiter(RoutineWait{RoutineWait::Kind::Frame, 0.0, 0, {}}); }

WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return WaitAwaiter(RoutineWait{RoutineWait::Kind::Condition, 0.0, 0, std::move(predicate)});
}

}  // namespace eng
