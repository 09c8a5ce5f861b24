#include "engine/platform/Platform.h"

#include "engine/platform/LocalFileSystem.h"

namespace eng {
namespace {

std::shared_ptr<FileSystem>& filesSlot() {
  static std::shared_ptr<FileSystem> files = std::make_shared<LocalFileSystem>("data", "user-data");
  return files;
}

}  // namespace

FileSystem& Platform::files() { return *filesSlot(); }

void Platform::setFiles(std::shared_ptr<FileSystem> files) { filesSlot() = std::move(files); }

}  // namespace eng
