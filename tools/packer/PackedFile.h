#pragma once
#include <string>

#include "engine/platform/FileSystem.h"

namespace packer {

// The shipped form of a package: its archive enciphered whole with the data key and stored as
// <folder>/<scrambled logical name>.up.
class PackedFile {
 public:
  static constexpr const char* kExtension = ".up";

  // The stored file name ("4b1c…05.up"); empty for an empty name key.
  static std::string storedName(const std::string& keyName, const std::string& logicalName);
  // Enciphers the archive with the data key and writes it; false, with the reason, on failure.
  static bool write(eng::Bytes archive, const std::string& keyData, const std::string& path, std::string& error);
};

}  // namespace packer
