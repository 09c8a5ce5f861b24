#pragma once
#include <functional>

#include "engine/routine/Routine.h"

namespace eng {
class Engine;
}

namespace VOK {
class ReplayBar;
}

namespace VOK::PLAY {

// Plays a line of steps on a screen, one step every stepSeconds of game time, under the replay
// bar's controls when there is one (pause, one step while paused, speed): the loop both the stored
// solution replay and "Solve from here" run. playStep(i) plays step i and is false when the board
// refuses it (the line stops there); afterStep runs after each step played (re-locking buttons);
// secondsAfter(i), when given, is the wait after step i in place of stepSeconds; stepEnded(i), when
// given, runs once that wait is over.
// Without a bar the screen runs at fullSpeed. At the end the bar is put away at its chosen speed.
// A screen starts it with startRoutine(PlayLine(...)); the callbacks must outlive the routine,
// which stopRoutine (or the component's end) cuts short.
struct LineSteps {
  int count = 0;
  std::function<bool(int)> playStep;
  std::function<void()> afterStep;
  std::function<double(int)> secondsAfter;
  std::function<void(int)> stepEnded;
};
eng::Routine PlayLine(eng::Engine* engine, ReplayBar* bar, LineSteps steps, double stepSeconds, float fullSpeed);

}  // namespace VOK::PLAY
