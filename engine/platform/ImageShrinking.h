#pragma once

#include "engine/platform/Image.h"

namespace eng {

// Shrinks a picture of 4-byte pixels (alpha in the fourth byte) to any smaller size: each pixel
// the alpha-weighted mean of the source area it covers, parts of pixels counted in proportion,
// so transparent pixels do not darken the edges (as ImageHalving, for sizes between halvings).
class ImageShrinking {
 public:
  // width and height are clamped to 1..the picture's own size.
  static Image shrink(const Image& image, int width, int height);
};

}  // namespace eng
