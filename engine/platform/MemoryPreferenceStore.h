#pragma once
#include "engine/platform/PreferenceStoreBase.h"

namespace eng {

// A preference store that lives in memory (tests). dropUnsaved() plays the end of a process:
// whatever was not saved is gone.
class MemoryPreferenceStore : public PreferenceStoreBase {
 public:
  void dropUnsaved() { pending() = Values{}; }
  const Values& saved() const { return committed(); }
  int commitCount() const { return commits_; }

 protected:
  bool commit(const Values&) override {
    ++commits_;
    return true;
  }

 private:
  int commits_ = 0;
};

}  // namespace eng
