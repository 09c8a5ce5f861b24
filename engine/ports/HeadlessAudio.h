#pragma once
#include <set>
#include <vector>

#include "engine/ports/Audio.h"

namespace eng {

struct PlayedSound {
  std::string clip;
  float volume = 1.0f;
  bool operator==(const PlayedSound&) const = default;
};

// Audio for tests: records what was played. Every clip counts as loaded unless strict is set,
// in which case only clips given to loadClip play.
class HeadlessAudio : public Audio {
 public:
  explicit HeadlessAudio(bool strict = false) : strict_(strict) {}

  bool loadClip(const std::string& name, const Bytes& wav) override;
  bool hasClip(const std::string& name) const override;
  void play(const std::string& clip, float volume) override;
  void setPaused(bool paused) override { paused_ = paused; }

  const std::vector<PlayedSound>& played() const { return played_; }
  void clear() { played_.clear(); }
  bool paused() const { return paused_; }

 private:
  bool strict_;
  bool paused_ = false;
  std::set<std::string> clips_;
  std::vector<PlayedSound> played_;
};

}  // namespace eng
