#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"

namespace eng {

class Component;
class Time;

// Runs the started routines once per frame, after the per-frame updates. A routine whose wait
// is over is resumed until its next wait; a finished routine is dropped. Stopping a routine
// destroys its frame (and the frames of its sub-routines) at the point where it waits, so its
// locals are destroyed; a routine that stops itself runs on until its next wait.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait. The owner, when given, stops the routine when it is
  // disabled or destroyed. Returns a handle even when the routine finished at once.
  RoutineHandle start(Routine routine, const Component* owner = nullptr);
  // Stops the routine if it still runs; an empty or finished handle does nothing.
  void stop(RoutineHandle handle);
  void stopOwnedBy(const Component* owner);
  void stopAll();
  bool isRunning(RoutineHandle handle) const;
  std::size_t count() const;

  // Called by the frame loop.
  void update();
  // Real seconds until the first wait can end: 0 when a routine waits a frame or a condition
  // (or its wait is already over), the nearest game-time wait divided by the time scale (none
  // while time is frozen) or real-time wait otherwise; kNoWake when nothing waits on time.
  static constexpr double kNoWake = 1e30;
  double secondsToNextWake() const;

  double gameTime() const;
  double realTime() const;
  std::uint64_t frame() const;

 private:
  struct Entry {
    std::uint64_t id;
    const Component* owner;
    Routine::Handle handle;
    bool running = false;
    bool stopRequested = false;
  };

  bool advance(Routine::Handle handle);
  bool ready(const RoutineWait& wait) const;
  void resume(std::size_t index);
  void destroyEntry(Entry& entry);
  void stopWhere(const std::function<bool(const Entry&)>& match);
  void compact();

  const Time& time_;
  std::vector<Entry> entries_;
  std::uint64_t lastId_ = 0;
  int passDepth_ = 0;
};

}  // namespace eng
