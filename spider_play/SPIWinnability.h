#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "play/WinnabilityTracker.h"
#include "shell/PlayerOptions.h"
#include "solver/spider/SpiderSolution.h"
#include "spider_play/SPIHintLine.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// "Still winnable?" on the Spider screen: after every change of the board (a move, an undo, a row
// dealt, a run gone home) the position is decided on a worker thread and the header dot shows
// the verdict (PLAY::PaintVerdictDot). Hidden during a solution replay, after a win, and while
// the player's switch (PlayerOption::SpiWinnability) is off. The frame only reads the board and
// swaps the answer in. A tap on the dot of a lost position offers to rewind to the last winnable
// move; a winnable position may be solved from here (the side menu, the "NO MORE MOVE" board).
// Params, paths below the controller's object: "indicator", the dot (default
// "Header/Time/Verdict"); "tap", its button ("Header/Time/Verdict/Tap"); "solveEntry", the side
// menu's "Solve from here" entry ("SideMenu/SolveHere").
class SPIWinnability : public eng::Component {
 public:
  SPIWinnability() : SPIWinnability(nlohmann::json::object()) {}
  explicit SPIWinnability(const nlohmann::json& params);

  const PLAY::WinnabilityTracker& Tracker() const { return _tracker; }
  const eng::SceneObject* Indicator() const { return _indicator; }
  // What the dot shows: "hidden", "deciding", "winnable", "unknown" or "lost".
  std::string State() const;
  // The verdict with the winning line of the position on the board, when one is known.
  const PLAY::Verdict* Winning() const;
  // The dot's tap: on a lost position with a winnable one before it, the rewind popup.
  bool OfferRewind();
  // Undoes back to the last position known winnable, in one commit; the depth reached.
  int Rewind();
  // Plays the winning line from here on the screen; false when there is none.
  bool SolveFromHere();
  // The hint rule: the line's first move in place of the heuristic's choice (its column, -1 the
  // stock) only when the line is known and every move of that choice is proven to lose (each
  // judged on the game thread: beams within kLineCheckPositions, then the bounded proof). A lost
  // position spends the beams' whole budget before its proof, so the budget is kept small.
  std::optional<SPILineMove> HintFromLine(int column) const;
  static constexpr std::uint64_t kLineCheckPositions = 20'000;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  bool _Shown() const;
  void _Observe();
  void _Hide();
  // The switch takes effect at once, also on a screen that sleeps while idle.
  void _OnOptionChanged(PlayerOption option, bool on) {
    if (option != PlayerOption::SpiWinnability) return;
    _enabled = on;
    update();
  }
  // Keeps frames coming while a question runs, so that an idle screen shows the answer.
  static eng::Routine _AwaitAnswer(SPIWinnability* self);

  std::string _indicatorPath, _tapPath, _solveEntryPath;
  eng::SceneObject* _indicator = nullptr;
  eng::SceneObject* _solveEntry = nullptr;
  SPIGamePlayManagerUI* _ui = nullptr;
  PLAY::WinnabilityTracker _tracker;
  bool _enabled = true;
  bool _watching = false;
  bool _settled = false;  // the board last read was a position of the game
  std::array<std::int64_t, 4> _seen{};  // what tells a change of the board, as last read
  // Tried first on the next question: the last winning line seen (its actions only), or at the
  // deal's start the stored solution.
  dealgen::SpiderSolution _lastLine;
  eng::RoutineHandle _awaiting;
};

}  // namespace VOK::SPIDER
