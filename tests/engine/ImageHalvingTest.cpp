/*
 * Checks the halving of RGBA pictures on examples small enough to work out by hand. One helper
 * packs a list of pixels into an image and the other reads one back.
 */
#include "engine/platform/ImageHalving.h"

#include <gtest/gtest.h>

namespace {

// Pixels are given row by row from the top of the list, four bytes each. Their number must equal
// width times height; it is not checked here.
eng::Image picture(int width, int height, const std::vector<std::array<std::uint8_t, 4>>& pixels) {
  eng::Image image;
  image.width = width;
  image.height = height;
  for (const auto& p : pixels) image.pixels.insert(image.pixels.end(), p.begin(), p.end());
  return image;
}

std::array<std::uint8_t, 4> at(const eng::Image& image, int x, int y) {
  // In a picture 4 wide, pixel (1, 1) starts at byte (1 x 4 + 1) x 4 = 20. The position is not
  // checked against the size.
  const auto* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(ImageHalvingTest, EachPixelIsTheMeanOfItsBlock) {
  const auto half = eng::ImageHalving::halve(picture(4, 2, {{0, 0, 0, 255}, {200, 100, 40, 255}, {10, 10, 10, 255},
                                                            {10, 10, 10, 255}, {100, 100, 100, 255}, {100, 0, 0, 255},
                                                            {10, 10, 10, 255}, {10, 10, 10, 255}}));
  ASSERT_TRUE(half.valid());
  EXPECT_EQ(half.width, 2);
  EXPECT_EQ(half.height, 1);
  // The left block takes two pixels from each row: red (0 + 200 + 100 + 100) / 4 = 100, green 200
  // / 4 = 50, blue 140 / 4 = 35.
  EXPECT_EQ(at(half, 0, 0), (std::array<std::uint8_t, 4>{100, 50, 35, 255}));
  EXPECT_EQ(at(half, 1, 0), (std::array<std::uint8_t, 4>{10, 10, 10, 255}));
}

TEST(ImageHalvingTest, TransparentPixelsDoNotDarkenTheColour) {
  const auto half = eng::ImageHalving::halve(
      picture(2, 2, {{255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {255, 255, 255, 255}}));
  // Colour is weighted by alpha, so the two clear pixels add no black. Alpha is a plain mean: 510
  // / 4 = 127.5, rounded to 128.
  EXPECT_EQ(at(half, 0, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 128}));
}

TEST(ImageHalvingTest, AnOddEdgeIsAveragedWithItself) {
  const auto half = eng::ImageHalving::halve(picture(3, 1, {{0, 0, 0, 255}, {100, 100, 100, 255}, {60, 30, 0, 255}}));
  // An odd width rounds up: the third column gets a pixel of its own and keeps its colour.
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(at(half, 0, 0), (std::array<std::uint8_t, 4>{50, 50, 50, 255}));
  EXPECT_EQ(at(half, 1, 0), (std::array<std::uint8_t, 4>{60, 30, 0, 255}));
}

TEST(ImageHalvingTest, OpaqueOnlyWhenEveryAlphaIsFull) {
  EXPECT_TRUE(eng::ImageHalving::opaque(picture(2, 1, {{1, 2, 3, 255}, {0, 0, 0, 255}})));
  // A single alpha of 254 is enough to fail.
  EXPECT_FALSE(eng::ImageHalving::opaque(picture(2, 1, {{1, 2, 3, 255}, {0, 0, 0, 254}})));
}

}  // namespace
