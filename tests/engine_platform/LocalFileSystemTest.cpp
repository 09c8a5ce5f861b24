/*
 * Checks reading, writing and folder creation on the real disk, inside a temporary folder removed
 * before and after each test. Writes go through a ".tmp" file beside the target, and the tests
 * make sure it is gone after success and failure alike.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/LocalFileSystem.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class LocalFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("cardolia-lfs-" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string path(const std::string& name) const { return (root_ / name).string(); }

  fs::path root_;
  LocalFileSystem files_{"data", "user"};
};

TEST_F(LocalFileSystemTest, WritesReadBackAndReplaceWholeFiles) {
  // The folders a and b do not exist yet, so writeFile has to create them.
  ASSERT_TRUE(files_.writeFile(path("a/b/file.bin"), Bytes{1, 2, 3}));
  EXPECT_EQ(files_.readFile(path("a/b/file.bin")), (Bytes{1, 2, 3}));
  ASSERT_TRUE(files_.writeFile(path("a/b/file.bin"), Bytes{9}));
  EXPECT_EQ(files_.readFile(path("a/b/file.bin")), (Bytes{9}));
  EXPECT_FALSE(fs::exists(path("a/b/file.bin.tmp")));
  ASSERT_TRUE(files_.writeFile(path("empty"), Bytes{}));
  // An empty file is a value holding no bytes, distinct from the missing value that reports a
  // failure.
  const auto empty = files_.readFile(path("empty"));
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST_F(LocalFileSystemTest, FailuresAreReportedAsFailures) {
  EXPECT_FALSE(files_.readFile(path("missing")).has_value());
  ASSERT_TRUE(files_.createDirectories(path("folder/inner")));
  EXPECT_FALSE(files_.readFile(path("folder")).has_value());
  // A folder cannot be replaced by a file: the write fails and leaves no temporary behind.
  EXPECT_FALSE(files_.writeFile(path("folder"), Bytes{1}));
  // The failed write must also leave the folder's contents in place.
  EXPECT_TRUE(fs::is_directory(path("folder/inner")));
  EXPECT_FALSE(fs::exists(path("folder.tmp")));
}

}  // namespace
}  // namespace eng
