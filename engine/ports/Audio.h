#pragma once
#include <string>

#include "engine/platform/FileSystem.h"

namespace eng {

// Sound effects by clip name. Clips are loaded from WAV data once; play() starts one at the
// given volume (0..1) without cutting off sounds still playing.
class Audio {
 public:
  virtual ~Audio() = default;
  // False, with a log line, when the data cannot be read as a sound.
  virtual bool loadClip(const std::string& name, const Bytes& wav) = 0;
  virtual bool hasClip(const std::string& name) const = 0;
  // An unknown clip is logged and skipped.
  virtual void play(const std::string& clip, float volume) = 0;
  // Silences and resumes everything (the app going to the background and back).
  virtual void setPaused(bool paused) = 0;
};

}  // namespace eng
