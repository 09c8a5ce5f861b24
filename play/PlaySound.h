#pragma once
#include "shell/Sound.h"
#include "shell/SoundController.h"

namespace VOK::PLAY {

// Plays a sound effect through the run's sound controller, when there is one.
inline void PlayEffect(Sound sound) {
  if (SoundController* controller = SoundController::Instance()) controller->PlayEffect(sound);
}

}  // namespace VOK::PLAY
