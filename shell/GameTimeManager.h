#pragma once

namespace VOK {

// The small table of fixed durations: the splash length and the step of the Klondike
// auto-complete. Made on first use; lives for the whole run.
class GameTimeManager {
 public:
  static GameTimeManager& Instance();

  float FlashTime() const { return _flashTime; }
  // The splash length is fixed; setting it has no effect.
  void SetFlashTime(float) {}
  float SOLAutoDone() const { return _solAutoDone; }

 private:
  GameTimeManager() = default;

  float _flashTime = 3.0f;
  float _solAutoDone = 0.1f;
};

}  // namespace VOK
