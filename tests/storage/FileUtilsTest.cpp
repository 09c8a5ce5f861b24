/*
 * Checks that pictures survive being saved and loaded, and that failures come back as false or an
 * empty optional. Gradient supplies pictures whose pixels vary by position, and a temporary folder
 * holds the files. Bad input ranges from a null picture to PNG data with one altered byte.
 */
#include "storage/FileUtils.h"

#include <gtest/gtest.h>

#include "engine/platform/ScopedLogCapture.h"
#include "tests/storage/TestFolder.h"

namespace VOK::CORE {
namespace {

// Four bytes per pixel, built row by row. Each channel follows x and y differently, and the last
// one varies too, so swapped channels, swapped axes or a lost alpha value would show. For x above
// 6 the first product passes 255 and the cast wraps it: 7 * 40 = 280 becomes 24.
eng::Image Gradient(int width, int height) {
  eng::Image image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                                               static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x)});
    }
  }
  return image;
}

TEST(FileUtilsTest, SavedPictureLoadsBackInANewFolder) {
  cardolia_test::TestFolder folder;
  const std::string path = folder.file("promote-res/deep/Game.png");
  // Unequal sides, so a mix-up of width and height cannot go unnoticed.
  const eng::Image image = Gradient(5, 3);
  // An absent file gives no picture; this also shows that the later load finds what SaveImage
  // wrote.
  EXPECT_FALSE(FileUtils::LoadImage(path).has_value());
  ASSERT_TRUE(FileUtils::SaveImage(path, &image));
  const auto loaded = FileUtils::LoadImage(path);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 5);
  EXPECT_EQ(loaded->height, 3);
  EXPECT_EQ(loaded->pixels, image.pixels);
}

TEST(FileUtilsTest, NothingToSaveOrAFailedWriteIsReportedAsFailure) {
  cardolia_test::TestFolder folder;
  // Two by two pixels need 16 bytes, and this picture has 3.
  const eng::Image invalid{2, 2, std::vector<std::uint8_t>(3)};
  const eng::Image image = Gradient(2, 2);
  ASSERT_TRUE(eng::Platform::files().writeFile(folder.file("blocker"), {1}));
  eng::ScopedLogCapture capture;
  EXPECT_FALSE(FileUtils::SaveImage(folder.file("a.png"), nullptr));
  EXPECT_FALSE(FileUtils::SaveImage(folder.file("a.png"), &invalid));
  EXPECT_FALSE(FileUtils::SaveImage(folder.file("blocker/a.png"), &image));  // a file stands in for the folder
  // Only the last call involves this name, so the failed write itself was logged.
  EXPECT_TRUE(capture.contains("blocker"));
}

TEST(FileUtilsTest, DamagedFilesGiveNoPictureAndALogLine) {
  cardolia_test::TestFolder folder;
  const eng::Image image = Gradient(8, 8);
  ASSERT_TRUE(FileUtils::SaveImage(folder.file("good.png"), &image));
  eng::Bytes png = *eng::Platform::files().readFile(folder.file("good.png"));
  // Keeps the first half, so the file still begins like a PNG but ends too early.
  const eng::Bytes truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  eng::Bytes flipped = png;
  flipped[flipped.size() / 2] ^= 0xFF;  // breaks the data checksum
  // The first two files are not PNG data at all; the other two start correctly and break later, so
  // damage past the header has to be noticed as well.
  const std::pair<const char*, eng::Bytes> cases[] = {
      {"text.png", {'h', 'e', 'l', 'l', 'o'}}, {"empty.png", {}}, {"half.png", truncated}, {"flipped.png", flipped}};
  for (const auto& [name, bytes] : cases) {
    ASSERT_TRUE(eng::Platform::files().writeFile(folder.file(name), bytes));
    eng::ScopedLogCapture capture;
    EXPECT_FALSE(FileUtils::LoadImage(folder.file(name)).has_value()) << name;
    EXPECT_TRUE(capture.contains(name)) << name;
  }
}

}  // namespace
}  // namespace VOK::CORE
