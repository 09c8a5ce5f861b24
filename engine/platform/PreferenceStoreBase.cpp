/*
 * Keeps two layers of values, pending over committed. Sets go to the pending layer, reads look
 * there first, and save() passes it to the derived class's commit() before merging it down. Open
 * save scopes hold saves back until the outermost one closes.
 */
#include "engine/platform/PreferenceStoreBase.h"

#include "engine/platform/Log.h"

namespace eng {
namespace {

template <typename Map>
std::optional<typename Map::mapped_type> find(const Map& pending, const Map& committed, const std::string& key) {
  // Pending comes first, so a set is seen before it is saved.
  if (auto it = pending.find(key); it != pending.end()) return it->second;
  if (auto it = committed.find(key); it != committed.end()) return it->second;
  return std::nullopt;
}

template <typename Map>
void mergeMap(Map& into, const Map& from) {
  for (const auto& [key, value] : from) into[key] = value;
}

bool holds(const PreferenceStoreBase::Values& values, const std::string& key) {
  return values.ints.count(key) || values.floats.count(key) || values.strings.count(key);
}

}  // namespace

void PreferenceStoreBase::Values::mergeFrom(const Values& other) {
  mergeMap(ints, other.ints);
  mergeMap(floats, other.floats);
  mergeMap(strings, other.strings);
}

bool PreferenceStoreBase::hasKey(const std::string& key) const {
  ++reads_;
  return holds(pending_, key) || holds(committed_, key);
}

std::optional<std::int32_t> PreferenceStoreBase::getInt(const std::string& key) const {
  ++reads_;
  return find(pending_.ints, committed_.ints, key);
}

std::optional<float> PreferenceStoreBase::getFloat(const std::string& key) const {
  ++reads_;
  return find(pending_.floats, committed_.floats, key);
}

std::optional<std::string> PreferenceStoreBase::getString(const std::string& key) const {
  ++reads_;
  return find(pending_.strings, committed_.strings, key);
}

void PreferenceStoreBase::setInt(const std::string& key, std::int32_t value) {
  ++writes_;
  pending_.ints[key] = value;
}

void PreferenceStoreBase::setFloat(const std::string& key, float value) {
  ++writes_;
  pending_.floats[key] = value;
}

void PreferenceStoreBase::setString(const std::string& key, const std::string& value) {
  ++writes_;
  pending_.strings[key] = value;
}

bool PreferenceStoreBase::save() {
  if (scopeDepth_ > 0) {
    saveHeld_ = true;
    return true;
  }
  // On failure both layers stay untouched, so the next save retries the same sets.
  if (!commit(pending_)) return false;
  committed_.mergeFrom(pending_);
  pending_ = Values{};
  return true;
}

bool PreferenceStoreBase::closeSaveScope(bool commit) {
  if (scopeDepth_ == 0) {
    log("Preferences: a save scope was closed that was never opened; nothing changes");
    return false;
  }
  // With two scopes open and a save inside, the inner close takes the depth from 2 to 1 and
  // returns; the outer reaches 0 and goes on. An inner scope's commit flag is therefore ignored.
  if (--scopeDepth_ > 0 || !saveHeld_) return true;
  saveHeld_ = false;
  if (!commit) {
    log("Preferences: an action ended early; its sets wait for the next save");
    return true;
  }
  // The depth is already 0 here, so save() commits instead of holding the save again.
  return save();
}

}  // namespace eng
