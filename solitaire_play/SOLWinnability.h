#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "play/WinnabilityTracker.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// "Still winnable?": after every change of the board (a move, an undo, a stock press, a deal, an
// auto-complete step) the position is decided on a worker thread, and a dot in the header shows
// the verdict: green winnable, amber not known within the budget, red lost; dimmed while the
// question runs. Hidden during a solution replay, after a win, and when the player turned it off
// (SOLDataManager::SetWinnability). The frame only reads the board and swaps the answer in.
// Param "indicator": the dot, below the controller's object (default "Header/Time/Verdict").
class SOLWinnability : public eng::Component {
 public:
  SOLWinnability() : SOLWinnability(nlohmann::json::object()) {}
  explicit SOLWinnability(const nlohmann::json& params);

  const PLAY::WinnabilityTracker& Tracker() const { return _tracker; }
  const eng::SceneObject* Indicator() const { return _indicator; }

 protected:
  void awake() override;
  void update() override;

 private:
  bool _Shown() const;
  void _Observe();
  void _Paint();
  // Keeps frames coming while a question runs, so that an idle screen shows the answer.
  static eng::Routine _AwaitAnswer(SOLWinnability* self);

  std::string _indicatorPath;
  eng::SceneObject* _indicator = nullptr;
  SOLGamePlayManager* _manager = nullptr;
  PLAY::WinnabilityTracker _tracker;
  bool _watching = false;
  eng::RoutineHandle _awaiting;
};

}  // namespace VOK::SOLITAIRE
