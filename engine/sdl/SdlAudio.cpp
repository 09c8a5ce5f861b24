/*
 * Keeps decoded clips by name and plays them on a fixed set of mixer channels. If the device
 * cannot be opened, open_ stays false: loading then records names with a null chunk, and play
 * counts the call and stops there. The chunks are owned here, and each is freed when its name is
 * loaded again or at destruction.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace eng::sdl {
namespace {

constexpr int kChannels = 16;

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log(std::string("Audio unavailable, running silent: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  if (open_) Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::store(const std::string& name, Mix_Chunk* chunk) {
  // A null chunk is a failure only with the device open; a failed load leaves an earlier clip of
  // that name in place.
  if (open_ && !chunk) {
    log("Sound clip " + name + " could not be read: " + Mix_GetError());
    return false;
  }
  if (auto it = clips_.find(name); it != clips_.end() && it->second) Mix_FreeChunk(it->second);
  clips_[name] = chunk;
  return true;
}

bool SdlAudio::loadClip(const std::string& name, const Bytes& wav) {
  if (wav.empty()) {
    log("Sound clip without data: " + name);
    return false;
  }
  if (!open_) return store(name, nullptr);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  return store(name, rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
}

bool SdlAudio::loadClipFile(const std::string& name, const std::string& path) {
  if (!open_) return store(name, nullptr);
  return store(name, Mix_LoadWAV(path.c_str()));
}

void SdlAudio::play(const std::string& clip, float volume) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) {
    log("Sound clip not loaded: " + clip);
    return;
  }
  ++plays_;
  if (!open_ || !it->second) return;
  // Pick the channel first so that the volume is set before the clip starts.
  int channel = Mix_GroupAvailable(-1);
  // With all 16 channels busy, the one playing longest is cut off for the new clip.
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  // A NaN would pass through clamp, so non-finite volumes become full volume. A volume of 0.25
  // sets 32 of the mixer's 128 steps.
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, it->second, 0);
}

void SdlAudio::setPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace eng::sdl
