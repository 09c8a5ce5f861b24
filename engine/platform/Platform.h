#pragma once
#include <memory>

#include "engine/platform/FileSystem.h"

namespace eng {

// The process-wide platform ports. The app installs the real ones at start-up; tests install
// their own. Until something is installed, files() serves the local disk with the data folder
// "data" and the writable folder "user-data" in the working directory.
class Platform {
 public:
  static FileSystem& files();
  static void setFiles(std::shared_ptr<FileSystem> files);
};

}  // namespace eng
