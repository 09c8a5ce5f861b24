#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

using Bytes = std::vector<std::uint8_t>;

// Whole-file access. Paths are plain file-system paths; the two folders are where the
// application's packaged (read-only) data and its writable data live.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual std::optional<Bytes> readFile(const std::string& path) const = 0;
  // Replaces the file atomically (write to a temporary, then rename); false on any error.
  virtual bool writeFile(const std::string& path, const Bytes& data) = 0;
  virtual bool exists(const std::string& path) const = 0;
  virtual bool createDirectories(const std::string& path) = 0;
  virtual bool removeFile(const std::string& path) = 0;

  virtual std::string dataFolder() const = 0;
  virtual std::string writableFolder() const = 0;
};

}  // namespace eng
