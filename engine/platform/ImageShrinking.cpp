/*
 * Resamples by area in two passes: covers() works out which source cells each output cell spans,
 * the first pass narrows every row, and the second merges rows and turns the sums back into bytes.
 * Sums stay alpha-weighted floats between the passes, so rounding happens once, at the end.
 */
#include "engine/platform/ImageShrinking.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

// The source cells [first, first + weights.size()) that an output cell covers, and how much.
struct Cover {
  int first = 0;
  std::vector<float> weights;
};

// The covers of `to` output cells spread over `from` source cells.
std::vector<Cover> covers(int from, int to) {
  // For 5 cells into 2 the step is 2.5: the first cell gets weights 1, 1, 0.5 from cell 0, the
  // second 0.5, 1, 1 from cell 2.
  std::vector<Cover> out(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    // The min() keeps floating-point error in the last cell from reaching past the source.
    const double a = i * step, b = std::min<double>(from, (i + 1) * step);
    Cover& c = out[static_cast<std::size_t>(i)];
    c.first = static_cast<int>(std::floor(a));
    for (int s = c.first; s < b; ++s) c.weights.push_back(static_cast<float>(std::min<double>(s + 1, b) - std::max<double>(s, a)));
  }
  return out;
}

}  // namespace

Image ImageShrinking::shrink(const Image& image, int width, int height) {
  if (!image.valid()) return Image{};
  width = std::clamp(width, 1, image.width);
  height = std::clamp(height, 1, image.height);
  // Rows first: premultiplied channels of each source row, narrowed to the output width.
  const std::vector<Cover> across = covers(image.width, width), down = covers(image.height, height);
  // Has the output's width but still the source's height, four floats per pixel.
  std::vector<float> narrowed(static_cast<std::size_t>(width) * image.height * 4);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4;
    float* out = narrowed.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const Cover& c = across[static_cast<std::size_t>(x)];
      float sum[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < c.weights.size(); ++k) {
        const std::uint8_t* p = row + (c.first + static_cast<int>(k)) * 4;
        const float wa = c.weights[k] * p[3];
        for (int ch = 0; ch < 3; ++ch) sum[ch] += p[ch] * wa;
        sum[3] += wa;
      }
      std::copy(sum, sum + 4, out + x * 4);
    }
  }
  Image result;
  result.width = width;
  result.height = height;
  result.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const Cover& c = down[static_cast<std::size_t>(y)];
    // Source pixels covered by one output pixel, since neither pass normalises its weights.
    // Halving 4 x 4 to 2 x 2 gives 2 * (4 / 2) = 4.
    float area = 0;
    for (float w : c.weights) area += w;
    area *= static_cast<float>(image.width) / width;
    for (int x = 0; x < width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < c.weights.size(); ++k) {
        const float* p = narrowed.data() + (static_cast<std::size_t>(c.first + static_cast<int>(k)) * width + x) * 4;
        for (int ch = 0; ch < 4; ++ch) sum[ch] += p[ch] * c.weights[k];
      }
      std::uint8_t* q = result.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      for (int ch = 0; ch < 3; ++ch) {
        // Colour and alpha sums carry the same area factor, so it cancels here; only alpha is
        // divided by area. A wholly transparent area would divide by zero and becomes black.
        q[ch] = sum[3] > 0 ? static_cast<std::uint8_t>(std::clamp(sum[ch] / sum[3] + 0.5f, 0.0f, 255.0f)) : 0;
      }
      q[3] = static_cast<std::uint8_t>(std::clamp(sum[3] / area + 0.5f, 0.0f, 255.0f));
    }
  }
  return result;
}

}  // namespace eng
