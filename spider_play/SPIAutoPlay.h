#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace VOK {
class ReplayBar;
}

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// Replays the stored solution of a one-suit library deal step by step at four times normal
// speed: rows dealt, runs moved (the rules board says which), completed runs left to the model;
// under the replay bar's controls when the screen has one (pause, step, speed, leave).
class SPIAutoPlay : public eng::Component {
 public:
  static constexpr float kTimeScale = 4.0f;

  void AutoPlay(bool autoPlay = true);
  bool IsRunning() const { return static_cast<bool>(_routine); }
  int GetStepIndex() const { return _step; }

 protected:
  void awake() override;
  void start() override;
  void onDisable() override;

 private:
  static eng::Routine _AutoPlay(SPIAutoPlay* self);
  // Performs step i on the screen; returns the wait before the next step.
  float _Step(int i);

  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
  ReplayBar* _replayBar = nullptr;
  eng::RoutineHandle _routine;
  int _step = 0;
};

}  // namespace VOK::SPIDER
