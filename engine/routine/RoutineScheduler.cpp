/*
 * Keeps started coroutines in a list and resumes those whose wait is over. start() and update()
 * both go through resume(), which after the first run calls advance() to descend to the innermost
 * sub-routine and test its wait with ready(). Resumed code may call back into start() or stop(),
 * so passes use indices, a running entry is flagged instead of destroyed, and dead entries stay as
 * empty slots until passDepth_ is back at 0 and compact() removes them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {
namespace {

// Waits end when the clock has reached their time give or take this much, so that sums of
// frame times that land a hair short of a whole second still count.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { stopAll(); }

double RoutineScheduler::gameTime() const { return time_.time(); }
double RoutineScheduler::realTime() const { return time_.realTime(); }
std::uint64_t RoutineScheduler::frame() const { return time_.frameCount(); }

RoutineHandle RoutineScheduler::start(Routine routine, const Component* owner) {
  if (!routine.valid() || routine.done()) return {};
  Routine::Handle handle = routine.release();
  handle.promise().scheduler = this;
  // Ids start at 1, because 0 marks an empty handle.
  const std::uint64_t id = ++lastId_;
  entries_.push_back(Entry{id, owner, handle});
  resume(entries_.size() - 1);
  // When one routine starts another, compacting here would shift the indices that the outer pass
  // still uses.
  if (passDepth_ == 0) compact();
  return RoutineHandle{id};
}

void RoutineScheduler::resume(std::size_t index) {
  ++passDepth_;
  entries_[index].running = true;
  const Routine::Handle handle = entries_[index].handle;
  bool finished;
  if (!handle.promise().child && handle.promise().wait.kind == RoutineWait::Kind::None) {
    handle.resume();  // first run, straight after start
    finished = handle.done();
  } else {
    finished = advance(handle);
  }
  Entry& entry = entries_[index];  // the vector may have grown meanwhile
  entry.running = false;
  // A stop requested during the run is carried out now that the coroutine is suspended. passDepth_
  // is still raised, so a destructor that calls stop() cannot make the entries move.
  if (finished || entry.stopRequested) destroyEntry(entry);
  --passDepth_;
}

bool RoutineScheduler::advance(Routine::Handle handle) {
  auto& promise = handle.promise();
  for (;;) {
    if (promise.child) {
      // The parent stays suspended while its child waits; when the child ends, the parent goes on
      // in the same frame.
      if (!advance(promise.child)) return false;
      promise.child.destroy();
      promise.child = {};
    } else if (!ready(promise.wait)) {
      return false;
    }
    // Cleared before resuming, because the routine stores its next wait during resume(). The loop
    // then tests that wait straight away, and its frame stamp makes ready() refuse it until a
    // later frame.
    promise.wait = RoutineWait{};
    handle.resume();
    if (handle.done()) return true;
  }
}

bool RoutineScheduler::ready(const RoutineWait& wait) const {
  // A wait begun in frame 7 is first tested in frame 8, so even a wait of 0 seconds lasts until
  // then, and a condition is not called earlier.
  if (wait.kind != RoutineWait::Kind::None && time_.frameCount() <= wait.frame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame:
      return true;
    case RoutineWait::Kind::GameSeconds:
      return time_.time() + kTimeTolerance >= wait.until;
    case RoutineWait::Kind::RealSeconds:
      return time_.realTime() + kTimeTolerance >= wait.until;
    case RoutineWait::Kind::Condition:
      // An empty condition counts as met; calling an empty std::function would throw.
      return !wait.condition || wait.condition();
  }
  return true;
}

void RoutineScheduler::update() {
  ++passDepth_;
  // Routines started during the pass land beyond this count; start() has already run them to their
  // first wait.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].handle && !entries_[i].running) resume(i);
  }
  --passDepth_;
  if (passDepth_ == 0) compact();
}

double RoutineScheduler::secondsToNextWake() const {
  double soonest = kNoWake;
  for (const Entry& entry : entries_) {
    if (!entry.handle || entry.stopRequested) continue;
    Routine::Handle active = entry.handle;
    while (active.promise().child) active = active.promise().child;  // the innermost sub-routine waits
    const RoutineWait& wait = active.promise().wait;
    switch (wait.kind) {
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::Frame:
      case RoutineWait::Kind::Condition:
        return 0.0;
      case RoutineWait::Kind::GameSeconds:
        // A wait until game time 12, seen at time 10 with scale 0.5, is (12 - 10) / 0.5 = 4 real
        // seconds away.
        if (time_.timeScale() > 0.0f) soonest = std::min(soonest, (wait.until - time_.time()) / time_.timeScale());
        break;
      case RoutineWait::Kind::RealSeconds:
        soonest = std::min(soonest, wait.until - time_.realTime());
        break;
    }
  }
  return std::max(soonest, 0.0);
}

void RoutineScheduler::destroyEntry(Entry& entry) {
  if (!entry.handle) return;
  const Routine::Handle handle = entry.handle;
  // Emptied before destroy(), because destructors of the routine's locals may call back into the
  // scheduler and must find this slot already dead.
  entry.handle = {};
  entry.owner = nullptr;
  handle.destroy();
}

void RoutineScheduler::stop(RoutineHandle routine) {
  if (!routine) return;
  for (auto& entry : entries_) {
    if (entry.id != routine.id || !entry.handle) continue;
    if (entry.running) {
      // Destroying a coroutine frame while it executes is undefined behaviour, so resume() does it
      // after control returns.
      entry.stopRequested = true;
    } else {
      destroyEntry(entry);
    }
    break;
  }
  if (passDepth_ == 0) compact();
}

void RoutineScheduler::stopOwnedBy(const Component* owner) {
  if (!owner) return;
  stopWhere([owner](const Entry& entry) { return entry.owner == owner; });
}

void RoutineScheduler::stopAll() {
  stopWhere([](const Entry&) { return true; });
}

void RoutineScheduler::stopWhere(const std::function<bool(const Entry&)>& match) {
  // Held as a pass so that stop() does not compact the list under the loop.
  ++passDepth_;
  // The size is read again on each round, so routines started by destructors during the loop are
  // matched too.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].handle && match(entries_[i])) stop(RoutineHandle{entries_[i].id});
  }
  --passDepth_;
  if (passDepth_ == 0) compact();
}

bool RoutineScheduler::isRunning(RoutineHandle routine) const {
  if (!routine) return false;
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.id == routine.id && e.handle && !e.stopRequested;
  });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    // A routine flagged to stop no longer counts, though its frame lives until it next suspends.
    return e.handle && !e.stopRequested;
  }));
}

void RoutineScheduler::compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return !e.handle; }),
                 entries_.end());
}

}  // namespace eng
