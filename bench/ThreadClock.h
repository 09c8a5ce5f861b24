#pragma once

#include <ctime>

// CPU time of the calling thread in milliseconds: the figure stays meaningful on a loaded machine.
inline double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
