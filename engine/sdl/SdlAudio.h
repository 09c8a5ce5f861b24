#pragma once
#include <map>
#include <string>

#include "engine/ports/Audio.h"

struct Mix_Chunk;

namespace eng::sdl {

// Sound effects through SDL_mixer. When no audio device can be opened the app runs silent:
// clips still load (so callers see no difference) and plays are dropped.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool loadClip(const std::string& name, const Bytes& wav) override;
  bool loadClipFile(const std::string& name, const std::string& path);
  bool hasClip(const std::string& name) const override { return clips_.count(name) > 0; }
  void play(const std::string& clip, float volume) override;
  void setPaused(bool paused) override;

  bool deviceOpen() const { return open_; }
  std::size_t playCount() const { return plays_; }

 private:
  bool store(const std::string& name, Mix_Chunk* chunk);

  bool open_ = false;
  std::map<std::string, Mix_Chunk*> clips_;
  std::size_t plays_ = 0;
};

}  // namespace eng::sdl
