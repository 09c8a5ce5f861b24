/*
 * Gives a test an empty folder of its own and points the platform's file system at it, then
 * restores the default folders and deletes it.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"

namespace cardolia_test {

// A fresh temporary folder serving as both platform folders while it lives.
class TestFolder {
 public:
  TestFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("cardolia-storage-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(path_.string(), path_.string()));
  }
  ~TestFolder() {
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
    std::error_code ec;
    // The overload with an error code does not throw for a failed removal, as a destructor must
    // not.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the folder while the original still uses it.
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace cardolia_test
