/*
 * Records plays in memory instead of making sound: loadClip() fills a set of names, and play()
 * asks hasClip() before it records.
 */
#include "engine/ports/HeadlessAudio.h"

#include "engine/platform/Log.h"

namespace eng {

bool HeadlessAudio::loadClip(const std::string& name, const Bytes& wav) {
  // The bytes are not decoded; being non-empty is enough, in strict mode too.
  if (wav.empty()) {
    log("Sound clip without data: " + name);
    return false;
  }
  clips_.insert(name);
  return true;
}

bool HeadlessAudio::hasClip(const std::string& name) const { return !strict_ || clips_.count(name) > 0; }

void HeadlessAudio::play(const std::string& clip, float volume) {
  if (!hasClip(clip)) {
    log("Sound clip not loaded: " + clip);
    return;
  }
  played_.push_back({clip, volume});
}

}  // namespace eng
