/*
 * Feeds WebPicture::Decode with PNGs and raw bytes built in memory, and checks that it returns
 * either a picture or null with the reason in the caller's string. Small limits let each refusal
 * be provoked with little data.
 */
#include "web/WebPicture.h"

#include <gtest/gtest.h>

#include "engine/platform/ScopedLogCapture.h"
#include "storage/PngCodec.h"

namespace VOK::CORE {
namespace {

eng::Bytes Png(int width, int height) {
  eng::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 77)};
  return *PngCodec::Encode(image);
}

// A PNG whose header declares the given size (the rest is cut off).
eng::Bytes DeclaredPng(std::uint32_t width, std::uint32_t height) {
  eng::Bytes bytes = Png(1, 1);
  for (int i = 0; i < 4; ++i) {
    // Writes the most significant byte first, as PNG headers require: 100000 becomes 00 01 86 A0.
    bytes[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    bytes[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return bytes;
}

TEST(WebPictureTest, APngWithinTheLimitsIsDecoded) {
  std::string problem;
  const auto picture = WebPicture::Decode(Png(32, 16), {}, "test", problem);
  ASSERT_NE(picture, nullptr) << problem;
  EXPECT_EQ(picture->width, 32);
  EXPECT_EQ(picture->height, 16);
}

TEST(WebPictureTest, PicturesBeyondTheLimitsOrNotPngAreRefused) {
  WebLimits limits;
  limits.maxPictureBytes = 4096;
  limits.maxPictureSide = 64;
  const eng::Bytes whole = Png(8, 8);
  // The signature and header chunk take 33 bytes, so 40 keep a valid 8 x 8 size and cut into the
  // next chunk. The size check passes and decoding fails.
  const eng::Bytes truncated(whole.begin(), whole.begin() + 40);
  // The 5000 bytes are no PNG either, so the byte limit has to be tested first. A width of 65 is
  // one over the limit, and one side too long is enough.
  const struct {
    eng::Bytes bytes;
    std::string reason;
  } cases[] = {
      {eng::Bytes(5000, 0x89), "larger than 4096 bytes"},
      {eng::Bytes{'G', 'I', 'F', '8', '9', 'a'}, "not a PNG"},
      {eng::Bytes{}, "not a PNG"},
      {Png(65, 8), "pixels a side"},
      {DeclaredPng(8, 100000), "pixels a side"},
      {DeclaredPng(0x7fffffff, 1), "pixels a side"},
      {truncated, "does not decode"},
  };
  eng::ScopedLogCapture log;
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_EQ(WebPicture::Decode(c.bytes, limits, "test", problem), nullptr) << c.reason;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.reason << " -> " << problem;
  }
}

}  // namespace
}  // namespace VOK::CORE
