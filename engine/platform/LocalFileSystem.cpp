/*
 * Implements file access with std::filesystem and streams, reporting failures through return
 * values: the error_code overloads are used so that a missing or unreadable path does not throw.
 */
#include "engine/platform/LocalFileSystem.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

LocalFileSystem::LocalFileSystem(std::string dataFolder, std::string writableFolder)
    : dataFolder_(std::move(dataFolder)), writableFolder_(std::move(writableFolder)) {}

std::optional<Bytes> LocalFileSystem::readFile(const std::string& path) const {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  // Opened at the end so that tellg() gives the size; the position is reset before reading.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  Bytes data(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
  return data;
}

bool LocalFileSystem::writeFile(const std::string& path, const Bytes& data) {
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Placed beside the target, "a.dat" as "a.dat.tmp", so the rename stays within one folder and
  // readers see the old file or the new one.
  const fs::path temp = target.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Buffered write errors surface at the flush, before the old file is replaced; the scope then
    // closes the stream ahead of the rename.
    if (!out.flush()) return false;
  }
  fs::rename(temp, target, ec);
  if (!ec) return true;
  std::error_code cleanup;
  fs::remove(temp, cleanup);
  return false;
}

bool LocalFileSystem::exists(const std::string& path) const {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool LocalFileSystem::createDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // Tests the outcome, because create_directories() returns false when the folder already exists.
  return fs::is_directory(path, ec);
}

bool LocalFileSystem::removeFile(const std::string& path) {
  std::error_code ec;
  // A file that was not there also gives false.
  return fs::remove(path, ec) && !ec;
}

}  // namespace eng
