#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace VOK::UTILS {

// The cipher of the shipped files: hexadecimal scrambling of file names and an XOR
// scrambling of file contents that is its own inverse (the packer uses the same routine).
class Encrypt {
 public:
  // The data key and the second key as UTF-16 little-endian bytes; empty until Initialize.
  static inline std::vector<std::uint8_t> KeyDecryptFile;
  static inline std::vector<std::uint8_t> KeyDecryptMiniFile;

  static void Initialize(const std::string& _keyLarge, const std::string& _keyFast);

  // The unscrambled bytes of a file read through the platform file system. No result when the
  // file is missing or unreadable or no data key is set (each logged); an empty file gives an
  // empty result.
  static std::optional<eng::Bytes> DecryptFile(const std::string& inputFile);

  // Scrambles (or unscrambles) data in place with key; false, data untouched, for an empty key.
  static bool ApplyCipher(eng::Bytes& data, const std::vector<std::uint8_t>& key);

  // Each UTF-16 unit of data XOR the key's unit at the same position (key cycled), as
  // lowercase hexadecimal of at least two digits. Empty for empty data; an empty key is
  // refused with a log line and gives an empty result.
  static std::string EncryptName(const std::string& key, const std::string& data);

  static std::vector<std::uint8_t> Utf16LeBytes(const std::string& text);
};

}  // namespace VOK::UTILS
