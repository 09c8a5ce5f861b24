/*
 * Loads and saves PNG pictures by joining the codec to the platform file system. Failures come
 * back as an empty result or false.
 */
#include "storage/FileUtils.h"

#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "storage/PngCodec.h"

namespace VOK::CORE {
namespace {

std::string FolderOf(const std::string& filePath) {
  return std::filesystem::path(filePath).parent_path().string();
}

}  // namespace

std::optional<eng::Image> FileUtils::LoadImage(const std::string& filePath) {
  auto& files = eng::Platform::files();
  const std::string folder = FolderOf(filePath);
  // A missing folder or file is an ordinary answer and is not logged, unlike a file that exists
  // but cannot be read. A bare file name has an empty folder, which is not looked up.
  if ((!folder.empty() && !files.exists(folder)) || !files.exists(filePath)) return std::nullopt;
  const auto bytes = files.readFile(filePath);
  if (!bytes) {
    eng::log("Image: cannot read " + filePath);
    return std::nullopt;
  }
  return PngCodec::Decode(*bytes, filePath);
}

bool FileUtils::SaveImage(const std::string& filePath, const eng::Image* tex) {
  if (!tex) return false;
  // Encoding comes before any work on the disk, so an invalid picture creates no folder and leaves
  // an existing file alone.
  const auto bytes = PngCodec::Encode(*tex);
  if (!bytes) {
    eng::log("Image: not saving an invalid picture to " + filePath);
    return false;
  }
  auto& files = eng::Platform::files();
  const std::string folder = FolderOf(filePath);
  if (!folder.empty() && !files.createDirectories(folder)) {
    eng::log("Image: cannot create the folder " + folder);
    return false;
  }
  // The file system replaces the file atomically, so a failed write keeps the old picture.
  if (!files.writeFile(filePath, *bytes)) {
    eng::log("Image: cannot write " + filePath);
    return false;
  }
  return true;
}

}  // namespace VOK::CORE
