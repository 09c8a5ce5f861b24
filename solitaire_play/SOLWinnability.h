#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "play/WinnabilityTracker.h"
#include "shell/PlayerOptions.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// "Still winnable?": after every change of the board (a move, an undo, a stock press, a deal, an
// auto-complete step) the position is decided on a worker thread, and a dot in the header shows
// the verdict: green winnable, amber not known within the budget, red lost; dimmed while the
// question runs. Hidden during a solution replay, after a win, and when the player turned it off
// (PlayerOption::SolWinnability, followed at once). The frame only reads the board and swaps the
// answer in. A tap on the dot of a lost position offers to rewind to the last winnable move; a
// winnable position may be solved from here (the "NO MORE MOVE" board and the side menu).
// Params, paths below the controller's object: "indicator", the dot (default
// "Header/Time/Verdict"); "tap", its button ("Header/Time/Verdict/Tap"); "solveEntry", the side
// menu's "Solve from here" entry ("SideMenu/SolveHere").
class SOLWinnability : public eng::Component {
 public:
  SOLWinnability() : SOLWinnability(nlohmann::json::object()) {}
  explicit SOLWinnability(const nlohmann::json& params);
  ~SOLWinnability() override;

  const PLAY::WinnabilityTracker& Tracker() const { return _tracker; }
  const eng::SceneObject* Indicator() const { return _indicator; }
  // What the dot shows: "hidden", "deciding", "winnable", "unknown" or "lost".
  std::string State() const;
  // The winning line of the position on the board, when it is known (null otherwise).
  const std::vector<std::uint8_t>* WinningLine() const;
  // The dot's tap: on a lost position with a winnable one before it, the rewind popup.
  bool OfferRewind();
  // Undoes back to the last position known winnable, in one commit; the depth reached.
  int Rewind();
  // Plays the winning line from here on the screen; false when there is none.
  bool SolveFromHere();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  bool _Shown() const;
  void _Observe();
  void _Paint();
  void _Hide();
  void _OptionChanged(PlayerOption option, bool on);
  // Keeps frames coming while a question runs, so that an idle screen shows the answer.
  static eng::Routine _AwaitAnswer(SOLWinnability* self);

  std::string _indicatorPath, _tapPath, _solveEntryPath;
  eng::SceneObject* _indicator = nullptr;
  eng::SceneObject* _solveEntry = nullptr;
  SOLGamePlayManager* _manager = nullptr;
  PLAY::WinnabilityTracker _tracker;
  bool _watching = false;
  int _painted = -1;                    // the look last drawn
  bool _settled = false;             // the board was read at _seen and was a position
  std::array<std::int64_t, 4> _seen{};  // move count, undo depth, turned and deck-area cards
  bool _subscribed = false;
  eng::RoutineHandle _awaiting;
};

}  // namespace VOK::SOLITAIRE
