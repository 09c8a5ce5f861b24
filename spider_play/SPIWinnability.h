#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "play/WinnabilityTracker.h"
#include "shell/PlayerOptions.h"
#include "solver/spider/SpiderSolution.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// "Still winnable?" on the Spider screen: after every change of the board (a move, an undo, a row
// dealt, a run gone home) the position is decided on a worker thread and the header dot shows
// the verdict (PLAY::PaintVerdictDot). Hidden during a solution replay, after a win, and while
// the player's switch (PlayerOption::SpiWinnability) is off. The frame only reads the board and
// swaps the answer in. Param "indicator": the dot, below the controller's object (default
// "Header/Time/Verdict").
class SPIWinnability : public eng::Component {
 public:
  SPIWinnability() : SPIWinnability(nlohmann::json::object()) {}
  explicit SPIWinnability(const nlohmann::json& params);

  const PLAY::WinnabilityTracker& Tracker() const { return _tracker; }
  const eng::SceneObject* Indicator() const { return _indicator; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  bool _Shown() const;
  void _Observe();
  // The switch takes effect at once, also on a screen that sleeps while idle.
  void _OnOptionChanged(PlayerOption option, bool on) {
    if (option != PlayerOption::SpiWinnability) return;
    _enabled = on;
    update();
  }
  // Keeps frames coming while a question runs, so that an idle screen shows the answer.
  static eng::Routine _AwaitAnswer(SPIWinnability* self);

  std::string _indicatorPath;
  eng::SceneObject* _indicator = nullptr;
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
