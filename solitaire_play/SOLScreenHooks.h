#pragma once
#include <functional>
#include <string>

#include "layout/Resolution.h"
#include "solitaire_play/SOLEffect.h"

namespace VOK::SOLITAIRE {

// What the play controller asks of the screen's other controllers: the bottom panel, the
// dialogs, the hint countdown, the solution replay and the win celebration. Each
// controller fills in its entries when the scene is built; an empty entry is skipped.
struct SOLScreenHooks {
  // Bottom panel: Show(value, anim) and Restart() of its hide countdown.
  std::function<void(bool value, bool anim)> PaneBotShow;
  std::function<void()> PaneBotRestart;
  // The message dialog with a title ("NEW GAME" offers the draw-one / draw-three choice).
  std::function<void(const std::string& title)> ShowMessage;
  std::function<void()> ShowExit;
  std::function<void()> ShowRating;
  std::function<void(Resolution resolution, int background)> UpdateBackGround;
  // Hint: restart and stop the idle countdown.
  std::function<void()> RestartAutoHint;
  std::function<void()> StopAutoHint;
  // The win board of the message dialog with its title and the final score.
  std::function<void(const std::string& title, int score)> ShowWin;
  // Solution replay: start replaying the deal's stored solution (the board is dealt by then).
  std::function<void()> AutoPlay;
  // "Solve from here": whether a winning line of the board is known, and playing it.
  std::function<bool()> CanSolveFromHere;
  std::function<void()> SolveFromHere;
  // Win celebration: start it with the final score; skip it and re-scale it on a size change.
  std::function<void(SOLEffect effect, int score)> StartWinEffect;
  std::function<void()> SkipWinEffect;
  std::function<void(Resolution resolution)> UpdateWinEffectScale;
};

}  // namespace VOK::SOLITAIRE
