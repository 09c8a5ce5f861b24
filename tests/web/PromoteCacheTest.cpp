/*
 * Checks how game names become picture files in the cache folder and how pictures are saved and
 * loaded there, each test on its own temporary folder.
 */
#include "web/PromoteCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/ScopedLogCapture.h"
#include "tests/storage/TestFolder.h"

namespace VOK::CORE {
namespace {

// Every byte of the picture is the shade, four bytes to a pixel: Picture(2, 2, 9) holds 16 bytes
// of 9.
eng::Image Picture(int width, int height, std::uint8_t shade) {
  eng::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, shade)};
  return image;
}

TEST(PromoteCacheTest, PlainNamesGetAFileInsideTheCacheFolder) {
  cardolia_test::TestFolder folder;
  EXPECT_EQ(PromoteCache::Folder(), folder.path() + "/promote-res");
  EXPECT_EQ(PromoteCache::PathOf("Tri Peaks"), folder.path() + "/promote-res/Tri Peaks.png");
  // A name that could lead out of the folder has no path, so Save reports false and Load gives
  // null. The check after the loop shows that a refused Save does not even create the folder.
  for (const std::string name : {"../x", "a/b", "", "..", "/etc/passwd", "x\\..\\y"}) {
    EXPECT_EQ(PromoteCache::PathOf(name), "") << name;
    EXPECT_FALSE(PromoteCache::Save(name, Picture(2, 2, 9))) << name;
    EXPECT_EQ(PromoteCache::Load(name), nullptr) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/promote-res"));
}

TEST(PromoteCacheTest, SavedPicturesLoadBackAndReplaceOlderOnes) {
  cardolia_test::TestFolder folder;
  EXPECT_EQ(PromoteCache::Load("Golf"), nullptr);
  ASSERT_TRUE(PromoteCache::Save("Golf", Picture(3, 2, 10)));
  // The second picture differs in size and shade, so anything left of the first would show in the
  // comparisons.
  ASSERT_TRUE(PromoteCache::Save("Golf", Picture(4, 5, 200)));
  const auto loaded = PromoteCache::Load("Golf");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width, 4);
  EXPECT_EQ(loaded->height, 5);
  EXPECT_EQ(loaded->pixels, Picture(4, 5, 200).pixels);
}

TEST(PromoteCacheTest, ADamagedCacheFileGivesNoPicture) {
  cardolia_test::TestFolder folder;
  // The file is written without Save, so the test has to make the folder itself. Three bytes
  // cannot be a PNG, whose signature alone takes eight.
  std::filesystem::create_directories(folder.path() + "/promote-res");
  ASSERT_TRUE(eng::Platform::files().writeFile(PromoteCache::PathOf("Hearts"), eng::Bytes{1, 2, 3}));
  eng::ScopedLogCapture log;
  EXPECT_EQ(PromoteCache::Load("Hearts"), nullptr);
}

}  // namespace
}  // namespace VOK::CORE
