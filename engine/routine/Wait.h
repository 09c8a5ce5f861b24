#pragma once
#include <functional>

#include "engine/routine/Routine.h"

namespace eng {

// Awaitables for routines:
//   co_await waitSeconds(0.3);      // game time: follows the time scale
//   co_await waitRealSeconds(1.0);  // real time: ignores the time scale
//   co_await nextFrame();           // goes on in the next frame
//   co_await waitUntil(predicate);  // goes on in the first later frame where predicate() holds
class WaitAwaiter {
 public:
  explicit WaitAwaiter(RoutineWait wait) : wait_(std::move(wait)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}

 private:
  RoutineWait wait_;
};

WaitAwaiter waitSeconds(double seconds);
WaitAwaiter waitRealSeconds(double seconds);
WaitAwaiter nextFrame();
WaitAwaiter waitUntil(std::function<bool()> predicate);

}  // namespace eng
