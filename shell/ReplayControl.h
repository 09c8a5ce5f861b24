#pragma once
#include <array>

namespace VOK {

// The state of the replay controls: paused or playing, steps allowed while paused, and the
// speed (1×, 2× or the game's replay speed). The replay asks before each step whether it may
// play it, and takes its time scale from here when it does.
class ReplayControl {
 public:
  static constexpr int kSpeedCount = 3;

  explicit ReplayControl(float fullSpeed = 5.0f) : _speeds{1.0f, 2.0f, fullSpeed} {}

  void Pause() { _paused = true; }
  // Resuming drops steps asked for while paused.
  void Resume() {
    _paused = false;
    _steps = 0;
  }
  void TogglePause() { _paused ? Resume() : Pause(); }
  // One more step while paused; nothing while playing.
  void Step() {
    if (_paused) ++_steps;
  }
  void SetSpeed(int index) {
    if (index >= 0 && index < kSpeedCount) _speed = index;
  }

  bool IsPaused() const { return _paused; }
  int SpeedIndex() const { return _speed; }
  float Speed() const { return _speeds[static_cast<std::size_t>(_speed)]; }
  float SpeedOf(int index) const { return _speeds[static_cast<std::size_t>(index)]; }
  // The time scale the screen should run at now: stopped while paused with no step to play.
  float TimeScale() const { return _paused && _steps == 0 ? 0.0f : Speed(); }

  // The replay side: whether the next step may start, and the start of that step.
  bool MayPlayNext() const { return !_paused || _steps > 0; }
  void StepStarted() {
    if (_paused && _steps > 0) --_steps;
  }

 private:
  std::array<float, kSpeedCount> _speeds;
  int _speed = kSpeedCount - 1;
  bool _paused = false;
  int _steps = 0;
};

}  // namespace VOK
