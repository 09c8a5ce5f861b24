#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// A persistent map from text keys to int, float and text values. A key holds at most one value
// of each kind. Sets are visible to reads at once but reach persistent storage only at save().
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool hasKey(const std::string& key) const = 0;  // a value of any kind
  virtual std::optional<std::int32_t> getInt(const std::string& key) const = 0;
  virtual std::optional<float> getFloat(const std::string& key) const = 0;
  virtual std::optional<std::string> getString(const std::string& key) const = 0;

  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;

  // Commits every pending set at once; false (pending sets kept for the next save) on failure.
  // A store may commit in the background: save() then only hands the sets over.
  virtual bool save() = 0;
  // Blocks until every save so far is in persistent storage; false when a commit failed.
  virtual bool waitIdle() { return true; }

  // Save scopes group the saves of one player action into one commit (see SaveScope, which is
  // how they are opened and closed). While a scope is open, save() only collects the sets; when
  // the outermost scope closes, everything saved inside it is committed at once. commit false
  // (an action cut short by an exception) leaves the sets pending for the next save instead.
  // Game thread only. Stores that commit every save as it comes ignore scopes.
  virtual void openSaveScope() {}
  virtual bool closeSaveScope(bool commit) { return true; }
};

}  // namespace eng
