#pragma once
#include "engine/platform/PreferenceStoreBase.h"

namespace eng {

// A preference store that lives in memory (tests). It counts the traffic it sees, and
// dropUnsaved() plays the end of a process: whatever was not saved is gone.
class MemoryPreferenceStore : public PreferenceStoreBase {
 public:
  bool hasKey(const std::string& key) const override;
  std::optional<std::int32_t> getInt(const std::string& key) const override;
  std::optional<float> getFloat(const std::string& key) const override;
  std::optional<std::string> getString(const std::string& key) const override;

  void setInt(const std::string& key, std::int32_t value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  void dropUnsaved() { pending() = Values{}; }
  const Values& saved() const { return committed(); }

  int readCount() const { return reads_; }
  int writeCount() const { return writes_; }
  int commitCount() const { return commits_; }

 protected:
  bool commit(const Values& pending) override;

 private:
  mutable int reads_ = 0;
  int writes_ = 0;
  int commits_ = 0;
};

}  // namespace eng
