/*
 * Plays a sound effect by using its enum value as an index into the clip names. The static Play
 * forwards to the instance, and delayed effects pass through a routine that ends in the same
 * PlayEffect, so the sound setting is checked in one place.
 */
#include "shell/SoundController.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "shell/DataGameManager.h"

namespace VOK {

SoundController::SoundController()
    : _AudioClip{"BackGround", "ButtonClick", "Deal", "CannotMove", "Move", "CompleteCard", "Flip", "Hint", "Win"} {}

float SoundController::VolumeOf(Sound sound) {
  return sound == Sound::CannotMove || sound == Sound::Hint ? 0.6f : 1.0f;
}

void SoundController::Play(Sound sound) {
  if (SoundController* controller = Instance()) controller->PlayEffect(sound);
}

void SoundController::PlayEffect(Sound sound) {
  if (!DataGameManager::Instance().GetSound()) return;
  // A negative value becomes a huge unsigned one, so the single comparison below covers both ends.
  const auto index = static_cast<std::size_t>(sound);
  if (index >= _AudioClip.size()) {
    eng::log("SoundController: no clip for sound " + std::to_string(static_cast<int>(sound)));
    return;
  }
  // Set before each effect because all effects share one player; a Hint at 0.6 would otherwise
  // leave the next Move quiet.
  _AudioEffect.SetVolume(VolumeOf(sound));
  _AudioEffect.PlayOneShot(engine().audio(), _AudioClip[index]);
}

void SoundController::PlayEffectAfter(Sound sound, float time) {
  // An infinite or NaN delay is replaced by 0.
  startRoutine(_PlayEffectAfter(this, sound, std::isfinite(time) ? time : 0.0f));
}

eng::Routine SoundController::_PlayEffectAfter(SoundController* self, Sound sound, float time) {
  co_await eng::waitSeconds(time);
  self->PlayEffect(sound);
}

// Lasts until the next effect played, which sets its own volume.
void SoundController::SetVolumeEffect(float volume) { _AudioEffect.SetVolume(volume); }

}  // namespace VOK
