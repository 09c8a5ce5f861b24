/*
 * Serves preferences from memory alone. Each read or set bumps a counter and is then passed to the
 * base class, which holds the values. Nothing goes to disk, so saved values last only as long as
 * the object.
 */
#include "engine/platform/MemoryPreferenceStore.h"

namespace eng {

bool MemoryPreferenceStore::hasKey(const std::string& key) const {
  ++reads_;
  return PreferenceStoreBase::hasKey(key);
}

std::optional<std::int32_t> MemoryPreferenceStore::getInt(const std::string& key) const {
  ++reads_;
  return PreferenceStoreBase::getInt(key);
}

std::optional<float> MemoryPreferenceStore::getFloat(const std::string& key) const {
  ++reads_;
  return PreferenceStoreBase::getFloat(key);
}

std::optional<std::string> MemoryPreferenceStore::getString(const std::string& key) const {
  ++reads_;
  return PreferenceStoreBase::getString(key);
}

void MemoryPreferenceStore::setInt(const std::string& key, std::int32_t value) {
  ++writes_;
  PreferenceStoreBase::setInt(key, value);
}

void MemoryPreferenceStore::setFloat(const std::string& key, float value) {
  ++writes_;
  PreferenceStoreBase::setFloat(key, value);
}

void MemoryPreferenceStore::setString(const std::string& key, const std::string& value) {
  ++writes_;
  PreferenceStoreBase::setString(key, value);
}

// Returning true is what lets the base's save() move the pending sets into the committed values.
bool MemoryPreferenceStore::commit(const Values&) {
  ++commits_;
  return true;
}

}  // namespace eng
