/*
 * Derives the stored name of a package and writes its enciphered archive. The data goes to a
 * ".part" file first and is then renamed, so a failed write leaves an earlier file at the final
 * path untouched.
 */
#include "tools/packer/PackedFile.h"

#include <filesystem>
#include <fstream>

#include "storage/Encrypt.h"

namespace packer {

using VOK::UTILS::Encrypt;

std::string PackedFile::storedName(const std::string& keyName, const std::string& logicalName) {
  const std::string scrambled = Encrypt::EncryptName(keyName, logicalName);
  return scrambled.empty() ? std::string() : scrambled + kExtension;
}

bool PackedFile::write(eng::Bytes archive, const std::string& keyData, const std::string& path, std::string& error) {
  // The archive was passed by value, so it can be enciphered in place without changing the
  // caller's copy.
  if (!Encrypt::ApplyCipher(archive, Encrypt::Utf16LeBytes(keyData))) {
    error = "the data key is empty";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    if (!out) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) error = "cannot move " + temporary + " to " + path + ": " + ec.message();
  return !ec;
}

}  // namespace packer
