#pragma once
#include <functional>

#include "engine/platform/PreferenceStoreBase.h"

namespace eng {

// A preference store that lives in memory (tests). dropUnsaved() plays the end of a process:
// whatever was not saved is gone.
class MemoryPreferenceStore : public PreferenceStoreBase {
 public:
  void dropUnsaved() { pending() = Values{}; }
  const Values& saved() const { return committed(); }
  int commitCount() const { return commits_; }
  // Shown the values of every commit from now on, as the commit makes them.
  void watchCommits(std::function<void(const Values&)> watch) { watch_ = std::move(watch); }

 protected:
  bool commit(const Values& pending) override {
    ++commits_;
    if (watch_) watch_(pending);
    return true;
  }

 private:
  int commits_ = 0;
  std::function<void(const Values&)> watch_;
};

}  // namespace eng
