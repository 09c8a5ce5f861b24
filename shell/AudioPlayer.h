#pragma once
#include <string>

namespace eng {
class Audio;
}

namespace VOK {

// One player of clips on the engine's audio port, with its own volume. Clips started on it
// overlap; nothing is cut off.
class AudioPlayer {
 public:
  float GetVolume() const { return _volume; }
  void SetVolume(float volume);
  void PlayOneShot(eng::Audio& audio, const std::string& clip) const;

 private:
  float _volume = 1.0f;
};

}  // namespace VOK
