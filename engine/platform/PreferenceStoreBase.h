#pragma once
#include <unordered_map>

#include "engine/platform/PreferenceStore.h"

namespace eng {

// The in-memory half shared by the stores: committed values plus the sets pending since the last
// save. A store only says how to commit the pending values.
class PreferenceStoreBase : public PreferenceStore {
 public:
  struct Values {
    std::unordered_map<std::string, std::int32_t> ints;
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, std::string> strings;

    bool empty() const { return ints.empty() && floats.empty() && strings.empty(); }
    std::size_t size() const { return ints.size() + floats.size() + strings.size(); }
    void mergeFrom(const Values& other);
  };

  bool hasKey(const std::string& key) const override;
  std::optional<std::int32_t> getInt(const std::string& key) const override;
  std::optional<float> getFloat(const std::string& key) const override;
  std::optional<std::string> getString(const std::string& key) const override;

  void setInt(const std::string& key, std::int32_t value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  // Inside an open save scope, only notes that a save was asked for (true).
  bool save() override;
  void openSaveScope() override { ++scopeDepth_; }
  bool closeSaveScope(bool commit) override;
  int openSaveScopes() const { return scopeDepth_; }

  // Traffic since the store was made: reads of any kind, and sets.
  int readCount() const { return reads_; }
  int writeCount() const { return writes_; }

 protected:
  // Writes pending to persistent storage as one all-or-nothing step.
  virtual bool commit(const Values& pending) = 0;

  Values& committed() { return committed_; }
  const Values& committed() const { return committed_; }
  Values& pending() { return pending_; }
  const Values& pending() const { return pending_; }

 private:
  Values committed_;
  Values pending_;
  mutable int reads_ = 0;
  int writes_ = 0;
  int scopeDepth_ = 0;
  bool saveHeld_ = false;  // a save() came while a scope was open
};

}  // namespace eng
