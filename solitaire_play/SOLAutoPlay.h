#pragma once
#include <cstdint>
#include <vector>

#include "core/Card.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "play/LinePlayer.h"
#include "solitaire_play/SOLColumnStay.h"

namespace VOK {
class ReplayBar;
}

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The solution replay: on a screen started in replay mode the deal, dealt again from its start,
// plays its stored winning moves one by one at five times normal speed, with the board locked,
// under the replay bar's controls when the screen has one (pause, step, speed, leave).
// Any other screen start puts the game back to normal speed.
class SOLAutoPlay : public eng::Component {
 public:
  static constexpr float kReplayTimeScale = 5.0f;
  static constexpr double kStepSeconds = 0.5;

  static eng::Routine _AutoPlay(SOLAutoPlay* self);
  // "Solve from here": plays a winning line (action indices) from the position on the board, at
  // the replay's speed and under its rules, to the win. The game ends without a result in the
  // statistics, and a restart before the end replays the deal's stored solution from its start.
  // False (nothing changes) while the board is busy or the line does not fit it.
  bool SolveFromHere(const std::vector<std::uint8_t>& line);
  // Plays known step i of the rules board on the screen through the replay's input handler.
  // False (logged) when the board refuses step i of the stored solution.
  bool PlayStep(int i);
  // The lowest card of the longest run that ends at the top of the column (not empty).
  eng::SceneObject* GetBotStraightObject(SOLColumnStay column) const;
  bool IsRunning() const { return static_cast<bool>(_autoPlay); }
  // The solution steps the replay has started on this screen.
  int StepsPlayed() const { return _stepsPlayed; }

 protected:
  void awake() override;
  void start() override;
  void onDisable() override;

 private:
  SOLGamePlayManager& _Manager() const { return *_SOLGamePlayManager; }
  void _StartAutoPlay();
  static eng::Routine _PlayFromHere(SOLAutoPlay* self, int steps);
  void _LockButtons();
  PLAY::LineSteps _Steps(int count);
  eng::SceneObject* _LeadOfColumnMove(SOLColumnStay column, const std::vector<CORE::Card>& carried) const;

  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
  ReplayBar* _replayBar = nullptr;
  eng::RoutineHandle _autoPlay;
  int _stepsPlayed = 0;
};

}  // namespace VOK::SOLITAIRE
