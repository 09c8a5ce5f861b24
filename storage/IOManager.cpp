/*
 * Keeps typed preferences in memory, in front of the platform's store. Set changes a cache and,
 * when asked, SaveAll carries the differing values to the store; the getters fill the same caches
 * on a miss. Caches and store share the scrambled keys made by ParseKey, which depend on the
 * application identifier, so the settings must be in place before the first key is used.
 */
#include "storage/IOManager.h"

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "storage/AppSettings.h"
#include "storage/Encrypt.h"
#include "storage/Utf16.h"

namespace VOK::CORE {
namespace {

// The cached value under storedKey, else the store's value, else the default; cached either way.
template <typename T, typename Read>
T ReadThrough(std::unordered_map<std::string, T>& cache, const std::string& storedKey, const T& defaultValue,
              Read read) {
  // The first default asked for stays: with nothing stored, a read with default 5 makes a later
  // read with default 7 return 5, and the next SaveAll writes that 5.
  if (const auto it = cache.find(storedKey); it != cache.end()) return it->second;
  return cache.emplace(storedKey, read(storedKey).value_or(defaultValue)).first->second;
}

// An absent value counts as different and so gets written. The tolerance is the smallest positive
// float, which for ordinary values means equality; NaN differs from itself and is written at each
// save.
bool SameFloat(std::optional<float> stored, float value) {
  return stored && std::fabs(*stored - value) <= std::numeric_limits<float>::denorm_min();
}

}  // namespace

IOManager& IOManager::Instance() {
  // The instance is never deleted, so it stays usable while other statics are destroyed. No
  // destructor saves the caches at exit; that takes a SaveAll or Flush.
  static IOManager* instance = new IOManager();
  return *instance;
}

IOManager::IOManager() { Initialize(); }

void IOManager::Initialize() {
  _PLAYER = std::make_unique<IOPlayer>(*this);
  for (std::size_t i = 0; i < _ROBOTS.size(); ++i) {
    // Robots are numbered from 1, so slot 0 holds robot 1.
    _ROBOTS[i] = std::make_unique<IORobot>(*this, static_cast<std::int32_t>(i + 1));
  }
}

// Without save the value stays in the cache until a later SaveAll, and the result is true. Each
// value type has its own cache, so the getter must match the type that was set.
bool IOManager::Set(const std::string& keyInput, std::int32_t val, bool save) {
  _dicInt[ParseKey(keyInput)] = val;
  return save ? SaveAll() : true;
}

bool IOManager::Set(const std::string& key, bool val, bool save) { return Set(key, std::int32_t{val ? 1 : 0}, save); }

bool IOManager::Set(const std::string& keyInput, float val, bool save) {
  _dicFloat[ParseKey(keyInput)] = val;
  return save ? SaveAll() : true;
}

// Doubles are stored as floats, so a value such as 0.1 comes back with float precision.
bool IOManager::Set(const std::string& key, double val, bool save) { return Set(key, static_cast<float>(val), save); }

bool IOManager::Set(const std::string& keyInput, const std::string& val, bool save) {
  _dicString[ParseKey(keyInput)] = val;
  return save ? SaveAll() : true;
}

// Without this overload a string literal would go to the bool one, since a pointer converts to
// bool ahead of std::string. Null is stored as an empty text.
bool IOManager::Set(const std::string& keyInput, const char* val, bool save) {
  return Set(keyInput, std::string(val ? val : ""), save);
}

bool IOManager::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) != 0; }

std::int32_t IOManager::GetInt(const std::string& keyInput, std::int32_t defaultValue) {
  return ReadThrough(_dicInt, ParseKey(keyInput), defaultValue,
                     [](const std::string& s) { return eng::Platform::prefs().getInt(s); });
}

float IOManager::GetFloat(const std::string& keyInput, float defaultValue) {
  return ReadThrough(_dicFloat, ParseKey(keyInput), defaultValue,
                     [](const std::string& s) { return eng::Platform::prefs().getFloat(s); });
}

double IOManager::GetDouble(const std::string& key, double defaultValue) {
  return GetFloat(key, static_cast<float>(defaultValue));
}

std::string IOManager::GetString(const std::string& keyInput, const std::string& defaultValue) {
  return ReadThrough(_dicString, ParseKey(keyInput), defaultValue,
                     [](const std::string& s) { return eng::Platform::prefs().getString(s); });
}

// A key read once through a getter also counts as present, because the getter caches its default.
bool IOManager::HasKey(const std::string& keyInput) {
  const std::string stored = ParseKey(keyInput);
  return _dicInt.count(stored) || _dicFloat.count(stored) || _dicString.count(stored) ||
         eng::Platform::prefs().hasKey(stored);
}

bool IOManager::SaveAll() {
  auto& store = eng::Platform::prefs();
  for (const auto& [key, value] : _dicInt) {
    // The store gives an optional, and an empty one differs from any value, so new keys are
    // written too. Unchanged values are left alone.
    if (store.getInt(key) != value) store.setInt(key, value);
  }
  for (const auto& [key, value] : _dicFloat) {
    if (!SameFloat(store.getFloat(key), value)) store.setFloat(key, value);
  }
  for (const auto& [key, value] : _dicString) {
    if (store.getString(key) != value) store.setString(key, value);
  }
  if (store.save()) return true;
  eng::log("IOManager: saving the preferences failed; the values stay cached and are retried at the next save");
  return false;
}

bool IOManager::Flush() {
  const bool handed = SaveAll();
  // The wait must follow SaveAll to cover the values just handed over, and it runs even if SaveAll
  // failed. True needs both to succeed.
  if (eng::Platform::prefs().waitIdle()) return handed;
  eng::log("IOManager: the preferences could not be committed before going idle");
  return false;
}

std::string IOManager::ParseKey(const std::string& keyInput) {
  if (const auto it = _parseKeys.find(keyInput); it != _parseKeys.end()) return it->second;
  // The key text is the identifier followed by the name's length in UTF-16 units, so a five-letter
  // name appends "5". The result is remembered, and a later change of the identifier does not
  // alter names already parsed.
  const std::string keyText = AppSettings::Current().ApplicationIdentifier() +
                              std::to_string(UTILS::ToUtf16(keyInput).size());
  return _parseKeys.emplace(keyInput, EncryptKey(keyText, keyInput)).first->second;
}

std::string IOManager::EncryptKey(const std::string& key, const std::string& data) {
  return UTILS::Encrypt::EncryptName(key, data);
}

}  // namespace VOK::CORE
