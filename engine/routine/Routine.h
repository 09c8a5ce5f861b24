#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

class RoutineScheduler;

// What a suspended routine waits for. A wait is never over in the frame in which it began.
struct RoutineWait {
  enum class Kind { None, GameSeconds, RealSeconds, Frame, Condition };
  Kind kind = Kind::None;
  double until = 0.0;
  std::uint64_t frame = 0;
  std::function<bool()> condition;
};

// The return type of a routine: a C++20 coroutine that waits with co_await on the awaitables of
// engine/routine/Wait.h, or on another Routine (which then runs as a sub-routine). Start it with
// RoutineScheduler::start (or Component::startRoutine); it runs at once up to its first wait.
// Pass arguments by value and `this` as a plain pointer; never write a capturing lambda as a
// coroutine (its captures die with the lambda object, not with the frame).
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;
    RoutineScheduler* scheduler = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type() {
      if (child) child.destroy();
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

  // co_await on a routine runs it as a sub-routine: the caller goes on when it has finished.
  struct SubroutineAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  SubroutineAwaiter operator co_await() && { return SubroutineAwaiter{release()}; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine; a default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
