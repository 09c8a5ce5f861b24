#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "storage/IOPlayer.h"
#include "storage/IORobot.h"

namespace VOK::CORE {

// The only way anything is persisted. Keys are scrambled before they reach the platform
// preference store, values are cached in memory, and only SaveAll (or a Set with save) writes
// them out: just the entries that differ from the store, then one commit.
class IOManager {
 public:
  static IOManager& Instance();

  // Empty caches over eng::Platform::prefs(); then the player and robots 1..8 read their values.
  IOManager();
  IOManager(const IOManager&) = delete;
  IOManager& operator=(const IOManager&) = delete;

  // Each returns true, or with save the result of the flush.
  bool Set(const std::string& keyInput, std::int32_t val, bool save = false);
  bool Set(const std::string& key, bool val, bool save = false);
  bool Set(const std::string& keyInput, float val, bool save = false);
  bool Set(const std::string& key, double val, bool save = false);
  bool Set(const std::string& keyInput, const std::string& val, bool save = false);
  bool Set(const std::string& keyInput, const char* val, bool save = false);

  bool GetBool(const std::string& key, bool defaultValue = false);
  std::int32_t GetInt(const std::string& keyInput, std::int32_t defaultValue = 0);
  float GetFloat(const std::string& keyInput, float defaultValue = 0);
  double GetDouble(const std::string& key, double defaultValue = 0);
  std::string GetString(const std::string& keyInput, const std::string& defaultValue = "");
  bool HasKey(const std::string& keyInput);

  // Hands the changed entries to the preference store, which commits them (in the background
  // for the app's store); false (logged) when the store cannot persist or a commit failed.
  bool SaveAll();
  // SaveAll, then waits until the store has committed everything: before the app goes to the
  // background or ends.
  bool Flush();

  std::string ParseKey(const std::string& keyInput);
  static std::string EncryptKey(const std::string& key, const std::string& data);

  const IOPlayer& Player() const { return *_PLAYER; }
  const IORobot& Robot(int number) const { return *_ROBOTS.at(number - 1); }

 private:
  void Initialize();

  std::unique_ptr<IOPlayer> _PLAYER;
  std::array<std::unique_ptr<IORobot>, 8> _ROBOTS;

  // Defaults that no operation reads or changes.
  bool _SETTING_SOUND_ENABLE = true;
  bool _SETTING_MUSIC_ENABLE = true;
  std::string _SETTING_LANGUAGE;
  std::string _NUMBER_TICK;
  std::string _NUMBER_TICK_FISRT_TIME;

  std::unordered_map<std::string, std::int32_t> _dicInt;
  std::unordered_map<std::string, float> _dicFloat;
  std::unordered_map<std::string, std::string> _dicString;
  std::unordered_map<std::string, std::string> _parseKeys;
};

}  // namespace VOK::CORE
