/*
 * Passes clips to the audio port at a volume kept within 0 to 1.
 */
#include "shell/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/ports/Audio.h"

namespace VOK {

// std::clamp lets NaN through, so a non-finite volume becomes full volume instead.
void AudioPlayer::SetVolume(float volume) { _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

void AudioPlayer::PlayOneShot(eng::Audio& audio, const std::string& clip) const { audio.play(clip, _volume); }

}  // namespace VOK
