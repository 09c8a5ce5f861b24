#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace eng {

struct ArchiveEntry {
  std::string name;
  Bytes data;
};

// Reads every file of a zip archive held in memory, in archive order. Folder entries are
// skipped. The whole archive is refused, with the reason in `error`, when it is not a zip, when an
// entry name could escape the archive, when two entries share a name, when an entry cannot be
// read in full, or when the files together exceed the size limit.
class ArchiveReader {
 public:
  static constexpr std::uint64_t kMaxTotalBytes = std::uint64_t{512} << 20;

  struct Result {
    std::vector<ArchiveEntry> entries;
    std::string error;
    bool ok() const { return error.empty(); }
  };

  static Result read(const Bytes& archive, std::uint64_t maxTotalBytes = kMaxTotalBytes);
};

}  // namespace eng
