#pragma once
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "play/LinePlayer.h"

namespace VOK {
class ReplayBar;
}

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// Replays the stored solution of a library deal step by step at four times normal speed: rows
// dealt, runs moved (the rules board says which), completed runs left to the model; under the
// replay bar's controls when the screen has one (pause, step, speed, leave). "Solve from here"
// plays a winning line from the board on screen the same way.
class SPIAutoPlay : public eng::Component {
 public:
  static constexpr float kTimeScale = 4.0f;

  void AutoPlay(bool autoPlay = true);
  // "Solve from here": plays a winning line (action indices, with its one-card steps) from the
  // position on the board, at the replay's speed and under its rules, to the win. The game ends
  // without a result in the statistics, and a start after a kill before the end replays the
  // deal's stored solution from its start (a shuffled deal is dealt anew). False (nothing
  // changes) while the board is busy or the line does not win from it.
  bool SolveFromHere(const std::vector<std::uint8_t>& line, const std::vector<std::uint16_t>& oneCardSteps);
  // Plays known step i of the rules board on the screen; false (logged) when the board refuses it.
  bool PlayStep(int i);
  bool IsRunning() const { return static_cast<bool>(_routine); }
  // The step being played, or waited for once the one before has run its time.
  int GetStepIndex() const { return _step; }

 protected:
  void awake() override;
  void start() override;
  void onDisable() override;

 private:
  static eng::Routine _AutoPlay(SPIAutoPlay* self);
  static eng::Routine _PlayFromHere(SPIAutoPlay* self, int steps);
  PLAY::LineSteps _Steps(int count);

  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
  ReplayBar* _replayBar = nullptr;
  eng::RoutineHandle _routine;
  int _step = 0;
  float _wait = 1.0f;  // the time the last step played takes on screen
};

}  // namespace VOK::SPIDER
