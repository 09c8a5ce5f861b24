/*
 * Averages 2 x 2 blocks with integer arithmetic, weighting colour by alpha, and offers a check for
 * full opacity. Null pixels or an empty size give an empty Image.
 */
#include "engine/platform/ImageHalving.h"

#include <algorithm>

namespace eng {

Image ImageHalving::halve(const std::uint8_t* pixels, int width, int height, int pitch) {
  Image out;
  if (!pixels || width <= 0 || height <= 0) return out;
  // Rounds up, so 5 columns become 3; the last one reads column 4 twice through the min() below.
  out.width = std::max(1, (width + 1) / 2);
  out.height = std::max(1, (height + 1) / 2);
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
  for (int y = 0; y < out.height; ++y) {
    // pitch counts bytes per source row and may exceed width * 4; the output rows are tightly
    // packed.
    const std::uint8_t* rows[2] = {pixels + static_cast<std::ptrdiff_t>(2 * y) * pitch,
                                   pixels + static_cast<std::ptrdiff_t>(std::min(2 * y + 1, height - 1)) * pitch};
    std::uint8_t* target = out.pixels.data() + static_cast<std::size_t>(y) * out.width * 4;
    for (int x = 0; x < out.width; ++x) {
      const int columns[2] = {2 * x, std::min(2 * x + 1, width - 1)};
      std::uint32_t sum[3] = {0, 0, 0}, alpha = 0;
      for (const std::uint8_t* row : rows) {
        for (int column : columns) {
          const std::uint8_t* p = row + column * 4;
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * std::uint32_t{p[3]};
          alpha += p[3];
        }
      }
      std::uint8_t* q = target + x * 4;
      // One pixel of value 200 and alpha 255 among three transparent ones: (51000 + 127) / 255
      // keeps 200, while alpha becomes (255 + 2) / 4 = 64.
      for (int c = 0; c < 3; ++c) q[c] = alpha ? static_cast<std::uint8_t>((sum[c] + alpha / 2) / alpha) : 0;
      q[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
    }
  }
  return out;
}

bool ImageHalving::opaque(const Image& image) {
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
    if (image.pixels[i] != 255) return false;
  }
  return true;
}

}  // namespace eng
