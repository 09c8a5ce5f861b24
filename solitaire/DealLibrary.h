#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solitaire/LibraryIndex.h"
#include "solitaire/SOLDrawType.h"

namespace VOK::SOLITAIRE {

// The file set of one rule set's deal library and the reading of its files. Files are stored
// under scrambled names in <data folder>/<streaming-assets folder>/<folder>/. Spider uses the
// same class: DealLibrary("SPIDER", DealLibrary::MakeKeyMap("SPI", "D1")) with its own parser.
class DealLibrary {
 public:
  // Short key to logical file name, in reading order.
  using KeyMap = std::vector<std::pair<std::string, std::string>>;
  // Parses the bytes of one file; false, with the reason in error, when the file is refused.
  using FileParser = std::function<bool(std::span<const std::uint8_t> data, std::string& error)>;

  static constexpr int kFilesPerRuleSet = 10;

  DealLibrary(std::string folder, KeyMap keys) : _folder(std::move(folder)), _keys(std::move(keys)) {}

  // Klondike: folder "SOLITAIRE", "D1_000" -> "SOL_D1_000" .. (draw three: "D3_...").
  static DealLibrary Klondike(SOLDrawType drawType);
  // Keys rule + "_000" .. in order, each naming the file gamePrefix + "_" + key.
  static KeyMap MakeKeyMap(const std::string& gamePrefix, const std::string& rule, int count = kFilesPerRuleSet);

  const std::string& Folder() const { return _folder; }
  const KeyMap& Keys() const { return _keys; }

  // The name a logical file is stored under: the name scrambled with the file-name key, plus ext.
  // Empty when no file-name key is set.
  static std::string StoredFileName(const std::string& logicalName, const std::string& ext = ".txt");
  // The whole content of one library file; nullopt with a reason naming both names when it is
  // missing or unreadable.
  static std::optional<std::vector<std::uint8_t>> _GetData(const std::string& folder, const std::string& filename,
                                                            const std::string& ext, std::string& error);

  // Hands every file, in key order, to parse. Stops at the first missing or refused file; the
  // reason names the file and is also logged.
  bool ReadFiles(const FileParser& parse, std::string& error) const;
  // Reads a Klondike rule set: deals in file and record order, each with its solution. A deal that
  // repeats, in one file or across files, stops loading like a truncated file. With places, the
  // number of records of each file read is added to it.
  bool LoadKlondike(std::vector<std::string>& deals, std::unordered_map<std::string, std::string>& solutions,
                    std::string& error, LibraryIndex* places = nullptr) const;

 private:
  static std::string _Describe(const std::string& logicalName, const std::string& storedName);

  std::string _folder;
  KeyMap _keys;
};

}  // namespace VOK::SOLITAIRE
