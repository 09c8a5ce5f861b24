/*
 * Checks shrinking to a free size by comparing each pixel with values worked out by hand, then
 * against halving at exactly half the size. The pictures are built and read through two small
 * helpers, and an image without its pixels must give an invalid result.
 */
#include "engine/platform/ImageShrinking.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/platform/ImageHalving.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The pixel count must match width times height, since the list is copied as it stands.
eng::Image pictureOf(int width, int height, const std::vector<Pixel>& pixels) {
  eng::Image image;
  image.width = width;
  image.height = height;
  for (const auto& p : pixels) image.pixels.insert(image.pixels.end(), p.begin(), p.end());
  return image;
}

Pixel pixelAt(const eng::Image& image, int x, int y) {
  // Widened before multiplying, so the byte offset is computed in std::size_t.
  const auto* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// The name appears in each failure message, as the cases share one loop.
struct Case {
  const char* name;
  eng::Image from;
  int width, height;
  std::vector<Pixel> expected;  // row by row
};

TEST(ImageShrinkingTest, EachPixelIsTheAlphaWeightedMeanOfTheAreaItCovers) {
  const Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255}, clear{0, 0, 0, 0}, red{90, 0, 0, 255};
  // Three into two makes each new pixel cover 1.5 old ones. The first gets (0 + 0.5 x 255) / 1.5 =
  // 85, and red in the second is (0.5 x 255 + 90) / 1.5 = 145. At the transparent edge alpha is
  // 0.5 x 255 / 1.5 = 85. White and red into one pixel give 345 / 2 = 172.5, rounded to 173.
  const std::vector<Case> cases = {
      // Three cells into two: the middle one is shared half and half.
      {"three into two", pictureOf(3, 1, {black, white, red}), 2, 1, {{85, 85, 85, 255}, {145, 85, 85, 255}}},
      {"rows too", pictureOf(1, 3, {black, white, red}), 1, 2, {{85, 85, 85, 255}, {145, 85, 85, 255}}},
      // A transparent neighbour lowers the alpha but not the colour.
      {"transparent edge", pictureOf(3, 1, {white, white, clear}), 2, 1, {{255, 255, 255, 255}, {255, 255, 255, 85}}},
      {"all clear", pictureOf(2, 1, {clear, clear}), 1, 1, {{0, 0, 0, 0}}},
      {"own size", pictureOf(2, 1, {black, red}), 2, 1, {black, red}},
      // Larger than the picture, or nothing: the picture's own size, at least one pixel.
      {"never larger", pictureOf(2, 1, {black, red}), 5, 3, {black, red}},
      {"at least one pixel", pictureOf(2, 1, {white, red}), 0, -1, {{173, 128, 128, 255}}},
  };
  for (const Case& c : cases) {
    const eng::Image out = eng::ImageShrinking::shrink(c.from, c.width, c.height);
    ASSERT_TRUE(out.valid()) << c.name;
    // Stops the test on a wrong pixel count, which would otherwise index past the expected list.
    ASSERT_EQ(static_cast<std::size_t>(out.width) * out.height, c.expected.size()) << c.name;
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        EXPECT_EQ(pixelAt(out, x, y), c.expected[static_cast<std::size_t>(y * out.width + x)]) << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST(ImageShrinkingTest, HalfTheSizeMatchesHalving) {
  std::vector<Pixel> pixels;
  // Each channel stays within a byte for all 24 pixels, and every third pixel is clear, so the
  // alpha weighting is compared too.
  for (int i = 0; i < 6 * 4; ++i) {
    pixels.push_back({static_cast<std::uint8_t>(i * 10), static_cast<std::uint8_t>(255 - i * 7),
                      static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i % 3 == 0 ? 0 : 255 - i)});
  }
  const eng::Image from = pictureOf(6, 4, pixels);
  const eng::Image shrunk = eng::ImageShrinking::shrink(from, 3, 2), halved = eng::ImageHalving::halve(from);
  ASSERT_EQ(shrunk.pixels.size(), halved.pixels.size());
  for (std::size_t i = 0; i < shrunk.pixels.size(); ++i) {
    // At half size each new pixel covers a whole 2 x 2 block, so both ways take the same mean; a
    // difference of 1 is left for rounding.
    EXPECT_NEAR(shrunk.pixels[i], halved.pixels[i], 1) << "byte " << i;
  }
}

TEST(ImageShrinkingTest, AnUnusablePictureGivesNone) {
  // The size claims 4 x 4 pixels, 64 bytes, while the buffer stays empty.
  eng::Image broken;
  broken.width = 4;
  broken.height = 4;  // no pixels
  EXPECT_FALSE(eng::ImageShrinking::shrink(broken, 2, 2).valid());
}

}  // namespace
