#include "play/LinePlayer.h"

#include "engine/Engine.h"
#include "engine/routine/Wait.h"
#include "shell/ReplayBar.h"

namespace VOK::PLAY {

eng::Routine PlayLine(eng::Engine* engine, ReplayBar* bar, LineSteps steps, double stepSeconds, float fullSpeed) {
  if (bar) bar->Show(true);
  else engine->time().setTimeScale(fullSpeed);
  for (int i = 0; i < steps.count; ++i) {
    if (bar) {
      while (!bar->MayPlayNext()) co_await eng::nextFrame();
      bar->BeginStep();
    }
    if (!steps.playStep(i)) break;
    if (steps.afterStep) steps.afterStep();
    const double wait = steps.secondsAfter ? steps.secondsAfter(i) : stepSeconds;
    co_await eng::waitSeconds(wait);
    // A step played while paused runs on until what it set going (flips, draw orders) is done.
    if (bar && bar->Control().IsPaused()) co_await eng::waitSeconds(wait);
    if (steps.stepEnded) steps.stepEnded(i);
  }
  if (bar) bar->EndReplay();
}

}  // namespace VOK::PLAY
