/*
 * Collects named entries in memory and turns them into zip bytes through libzip. add() checks the
 * name and stores the data; the compressing happens in finish(), which opens an archive over a
 * memory source, adds the stored entries in order, closes it and reads the source back. finish()
 * leaves the entries in place, so it can be called again.
 */
#include "engine/content/ArchiveWriter.h"

#include <zip.h>

#include <algorithm>

#include "engine/content/ArchivePath.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

constexpr time_t kFixedTime = 1577836800;  // 2020-01-01, for reproducible archives

bool addEntry(zip_t* archive, const std::string& name, const Bytes& data, ArchiveWriter::Compression mode) {
  // The last argument 0 leaves the bytes owned by the caller. libzip reads them when the archive
  // is closed, so data must stay alive and unchanged until then; entries_ sees to that.
  zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // A successful zip_file_add takes over the source; after a failed one it still belongs to the
    // caller.
    zip_source_free(source);
    return false;
  }
  const zip_int32_t method = mode == ArchiveWriter::Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  const auto at = static_cast<zip_uint64_t>(index);
  return zip_set_file_compression(archive, at, method, 0) == 0 && zip_file_set_mtime(archive, at, kFixedTime, 0) == 0;
}

std::optional<Bytes> readSource(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(source) != 0) {
    return std::nullopt;
  }
  Bytes bytes(static_cast<std::size_t>(stat.size));
  const zip_int64_t got = bytes.empty() ? 0 : zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  // A read error gives -1 and a short read a smaller count, so both end here.
  if (got != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace

bool ArchiveWriter::add(const std::string& name, Bytes data, Compression compression) {
  if (!ArchivePath::isSafe(name)) return false;
  if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; })) return false;
  entries_.push_back({name, std::move(data), compression});
  return true;
}

std::optional<Bytes> ArchiveWriter::finish() const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
  if (!archive) {
    log(std::string("Archive could not be started: ") + zip_error_strerror(&error));
    if (buffer) zip_source_free(buffer);
    zip_error_fini(&error);
    return std::nullopt;
  }
  zip_error_fini(&error);
  zip_source_keep(buffer);  // the written bytes are read back from it after zip_close
  bool ok = true;
  for (const Entry& entry : entries_) ok = ok && addEntry(archive, entry.name, entry.data, entry.compression);
  if (!ok || zip_close(archive) != 0) {
    log(std::string("Archive could not be written: ") + zip_strerror(archive));
    // A failed zip_close leaves the archive open, so both kinds of failure need the discard. The
    // free after it drops the extra reference taken by zip_source_keep.
    zip_discard(archive);
    zip_source_free(buffer);
    return std::nullopt;
  }
  auto bytes = readSource(buffer);
  zip_source_free(buffer);
  if (!bytes) log("Archive could not be read back from memory");
  return bytes;
}

}  // namespace eng
