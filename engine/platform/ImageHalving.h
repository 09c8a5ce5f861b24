#pragma once
#include <cstdint>

#include "engine/platform/Image.h"

namespace eng {

// Shrinks pictures of 4-byte pixels (alpha in the fourth byte, the channel order otherwise free)
// to half their size, each pixel the alpha-weighted mean of a 2 x 2 block, so that transparent
// pixels do not darken the edges. An odd last row or column is averaged with itself.
class ImageHalving {
 public:
  static Image halve(const std::uint8_t* pixels, int width, int height, int pitch);
  static Image halve(const Image& image) { return halve(image.pixels.data(), image.width, image.height, image.width * 4); }
  // Whether every pixel has full alpha.
  static bool opaque(const Image& image);
};

}  // namespace eng
