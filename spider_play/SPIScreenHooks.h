#pragma once
#include <functional>
#include <optional>
#include <string>

#include "layout/Resolution.h"
#include "spider_play/SPIHintLine.h"

namespace VOK::SPIDER {

// What the Spider controller asks of the screen's other controllers: the bottom panel, the
// dialogs, the solution replay and the win celebration. Each controller fills in its entries when
// the scene is built; an empty entry is skipped.
struct SPIScreenHooks {
  std::function<void(bool value, bool anim)> PaneBotShow;
  std::function<void()> PaneBotRestart;
  std::function<void()> ShowExit;
  std::function<void()> ShowRating;
  std::function<void(Resolution resolution, int background)> UpdateBackGround;
  // The new-game dialog with a title; with the solution button when solution is set.
  std::function<void(const std::string& title, bool solution)> ShowNewGame;
  std::function<void(const std::string& title, int score)> ShowWin;
  std::function<void()> AutoPlay;
  // "Solve from here": whether a winning line of the board is known, and playing it.
  std::function<bool()> CanSolveFromHere;
  std::function<void()> SolveFromHere;
  // The hint against the winning line: given the column of the heuristic's run (-1: the stock),
  // the line's first move to show in its place when the hint rule says so (PLAY::HintTakesLine).
  std::function<std::optional<SPILineMove>(int column)> HintFromLine;
  std::function<void(int effect, int score)> StartWinEffect;
  std::function<void()> SkipWinEffect;
  std::function<void(Resolution resolution)> UpdateWinEffectScale;
};

}  // namespace VOK::SPIDER
