/*
 * Unpacks a zip held in memory into a list of named entries, all or nothing: the first bad entry
 * ends the loop, and read then drops what it had collected. For each entry, read checks the name,
 * duplicates and the running size before readEntry unpacks its data.
 */
#include "engine/content/ArchiveReader.h"

#include <zip.h>

#include <memory>
#include <set>

#include "engine/content/ArchivePath.h"

namespace eng {
namespace {

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

ZipHandle openArchive(const Bytes& bytes, std::string& error) {
  if (bytes.empty()) {  // libzip would take no bytes for a new, empty archive
    error = "not a readable zip archive (no bytes)";
    return nullptr;
  }
  zip_error_t zipError;
  zip_error_init(&zipError);
  // The 0 tells libzip not to take over the buffer, so bytes must outlive the returned handle.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
  if (!archive) {
    error = std::string("not a readable zip archive (") + zip_error_strerror(&zipError) + ")";
    // libzip takes ownership of the source only when the open succeeds, so after a failure it is
    // still ours to free.
    if (source) zip_source_free(source);
  }
  zip_error_fini(&zipError);
  return ZipHandle(archive);
}

bool readEntry(zip_t* archive, zip_uint64_t index, std::uint64_t size, Bytes& out) {
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) return false;
  out.resize(static_cast<std::size_t>(size));
  std::uint64_t done = 0;
  while (done < size) {
    const zip_int64_t got = zip_fread(file.get(), out.data() + done, size - done);
    if (got <= 0) return false;
    done += static_cast<std::uint64_t>(got);
  }
  char extra;
  // Asking for one more byte must give 0, the end of the data; a further byte or a read error
  // makes the entry fail.
  return zip_fread(file.get(), &extra, 1) == 0;  // no more than the declared size
}

}  // namespace

ArchiveReader::Result ArchiveReader::read(const Bytes& bytes, std::uint64_t maxTotalBytes) {
  Result result;
  ZipHandle archive = openArchive(bytes, result.error);
  if (!archive) return result;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::set<std::string> seen;
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
      result.error = "entry " + std::to_string(i) + " has no name or size";
      break;
    }
    std::string name = stat.name;
    const bool folder = !name.empty() && name.back() == '/';
    // isSafe refuses an empty last part, so the slash that marks a folder has to go first.
    if (folder) name.pop_back();
    if (!ArchivePath::isSafe(name)) {
      result.error = "unsafe entry name \"" + std::string(stat.name) + "\"";
      break;
    }
    if (folder) continue;
    if (!seen.insert(name).second) {
      result.error = "entry \"" + name + "\" appears twice";
      break;
    }
    total += stat.size;
    // Tested before readEntry sizes its buffer: with a limit of 100, entries of 60 and 50 bytes
    // stop at 110 and the second is not unpacked.
    if (total > maxTotalBytes) {
      result.error = "contents larger than " + std::to_string(maxTotalBytes) + " bytes";
      break;
    }
    ArchiveEntry entry{name, {}};
    if (!readEntry(archive.get(), static_cast<zip_uint64_t>(i), stat.size, entry.data)) {
      result.error = "entry \"" + name + "\" cannot be read in full";
      break;
    }
    result.entries.push_back(std::move(entry));
  }
  if (!result.ok()) result.entries.clear();
  return result;
}

}  // namespace eng
