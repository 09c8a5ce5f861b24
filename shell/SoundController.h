#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneService.h"
#include "shell/AudioPlayer.h"
#include "shell/Sound.h"

namespace VOK {

// Plays the short sound effects, each at its fixed volume, and only while the player's sound
// setting is on. One controller serves the whole run; its clips are named after the effects
// ("ButtonClick", "Deal", ...), the names under which the sound files are loaded.
class SoundController : public eng::SceneService<SoundController> {
 public:
  static constexpr const char* kObjectName = "SoundController";

  SoundController();

  // PlayEffect on the instance, while there is one (not once the application is ending).
  static void Play(Sound sound);

  void PlayEffect(Sound sound);
  // Plays the effect after `time` seconds of game time; the sound setting is read when it is due.
  void PlayEffectAfter(Sound sound, float time);
  void SetVolumeEffect(float volume = 1.0f);

  const std::vector<std::string>& GetClips() const { return _AudioClip; }

 private:
  static eng::Routine _PlayEffectAfter(SoundController* self, Sound sound, float time);
  static float VolumeOf(Sound sound);

  AudioPlayer _AudioEffect;
  AudioPlayer _AudioBackGround;
  std::vector<std::string> _AudioClip;
};

}  // namespace VOK
