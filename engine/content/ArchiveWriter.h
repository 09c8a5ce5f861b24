#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace eng {

// Builds a zip archive in memory: the content packer's output and the test packages. Entries keep
// the order they were added in and carry a fixed time stamp, so the same input gives the same
// bytes.
class ArchiveWriter {
 public:
  enum class Compression { Store, Deflate };

  // False for an unsafe or repeated name.
  bool add(const std::string& name, Bytes data, Compression compression = Compression::Deflate);
  // The archive, or nothing (with a log line) when libzip fails.
  std::optional<Bytes> finish() const;

 private:
  struct Entry {
    std::string name;
    Bytes data;
    Compression compression;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
