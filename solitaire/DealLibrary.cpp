/*
 * Names the files of a deal library, finds each under its scrambled stored name and hands its
 * bytes to a parser. LoadKlondike gives ReadFiles a parser that fills the deal list and the
 * solution map; ReadFiles fetches the files through _GetData in key order and stops at the first
 * failure. Results are appended while reading, so after a failure the caller's containers still
 * hold what was loaded before it.
 */
#include "solitaire/DealLibrary.h"

#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "solitaire/SOLUtils.h"
#include "storage/AppSettings.h"
#include "storage/Encrypt.h"

namespace VOK::SOLITAIRE {

DealLibrary DealLibrary::Klondike(SOLDrawType drawType) {
  return DealLibrary("SOLITAIRE", MakeKeyMap("SOL", drawType == SOLDrawType::Draw1 ? "D1" : "D3"));
}

DealLibrary::KeyMap DealLibrary::MakeKeyMap(const std::string& gamePrefix, const std::string& rule, int count) {
  KeyMap keys;
  for (int i = 0; i < count; ++i) {
    char number[16];
    // The number is padded to three digits: prefix "SOL", rule "D1" and i = 7 give the key
    // "D1_007" and the file "SOL_D1_007".
    std::snprintf(number, sizeof number, "_%03d", i);
    const std::string key = rule + number;
    keys.emplace_back(key, gamePrefix + "_" + key);
  }
  return keys;
}

std::string DealLibrary::StoredFileName(const std::string& logicalName, const std::string& ext) {
  const std::string scrambled = UTILS::Encrypt::EncryptName(CORE::AppSettings::Current().KeyName(), logicalName);
  // The extension is left off an empty name, so callers can detect the missing key with empty().
  return scrambled.empty() ? std::string() : scrambled + ext;
}

std::string DealLibrary::_Describe(const std::string& logicalName, const std::string& storedName) {
  return "deal library file " + logicalName + " (stored as " + (storedName.empty() ? "?" : storedName) + ")";
}

std::optional<std::vector<std::uint8_t>> DealLibrary::_GetData(const std::string& folder, const std::string& filename,
                                                               const std::string& ext, std::string& error) {
  const std::string stored = StoredFileName(filename, ext);
  if (stored.empty()) {
    error = _Describe(filename, stored) + " cannot be located: no file-name key is set";
    return std::nullopt;
  }
  eng::FileSystem& files = eng::Platform::files();
  const std::string path =
      files.dataFolder() + "/" + CORE::AppSettings::Current().StreamingAssetsFolder() + "/" + folder + "/" + stored;
  std::optional<std::vector<std::uint8_t>> data = files.readFile(path);
  if (!data) error = _Describe(filename, stored) + " is missing or unreadable: " + path;
  return data;
}

bool DealLibrary::ReadFiles(const FileParser& parse, std::string& error) const {
  for (const auto& [key, name] : _keys) {
    std::optional<std::vector<std::uint8_t>> data = _GetData(_folder, name, ".txt", error);
    std::string reason;
    // When the read itself fails, _GetData has already filled error; only a refusal needs its
    // message built here.
    if (data && !parse(*data, reason)) error = _Describe(name, StoredFileName(name)) + " is refused: " + reason;
    if (!data || !reason.empty()) {
      eng::log("DealLibrary: " + error);
      return false;
    }
  }
  return true;
}

bool DealLibrary::LoadKlondike(std::vector<std::string>& deals, std::unordered_map<std::string, std::string>& solutions,
                               std::string& error, LibraryIndex* places) const {
  return ReadFiles(
      [&](std::span<const std::uint8_t> data, std::string& reason) {
        std::optional<SOLDealMap> games = SOLUtils::LoadGame(data, &reason);
        if (!games) return false;
        for (auto& [deal, solution] : *games) {
          // The map spans all files read so far, so a failed insertion also reveals a repeat from
          // an earlier file.
          if (!solutions.emplace(deal, solution).second) {
            reason = "it repeats the deal \"" + deal + "\" of an earlier file";
            return false;
          }
          // The deal is moved out last, because the map insertion and the message above still need
          // its text.
          deals.push_back(std::move(deal));
        }
        // A file is counted only once all its records are in the list, which keeps positions in
        // places in step with deals.
        if (places) places->AddFile(static_cast<int>(games->size()));
        return true;
      },
      error);
}

}  // namespace VOK::SOLITAIRE
