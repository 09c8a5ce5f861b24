/*
 * Logs an exception that escapes a routine, which ends that routine, and starts a sub-routine when
 * another routine awaits it.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    log("Routine ended by an unknown exception");
  }
}

bool Routine::SubroutineAwaiter::await_suspend(Handle parent) {
  child.promise().scheduler = parent.promise().scheduler;
  child.resume();
  // A child that finished without waiting needs no suspension: returning false lets the parent go
  // on at once.
  if (child.done()) {
    child.destroy();
    child = {};
    return false;
  }
  // From here the parent's promise owns the child's frame.
  parent.promise().child = child;
  child = {};
  return true;
}

}  // namespace eng
