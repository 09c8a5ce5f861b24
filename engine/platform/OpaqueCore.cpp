#include "engine/platform/OpaqueCore.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

bool opaqueAt(const Image& image, int x, int y) {
  return image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4 + 3] == 255;
}

// The run of opaque pixels through `at` along a row (or a column): [first, last + 1).
std::pair<int, int> opaqueRun(const Image& image, int at, bool row) {
  const int length = row ? image.width : image.height;
  auto opaque = [&](int i) { return row ? opaqueAt(image, i, at) : opaqueAt(image, at, i); };
  int first = length / 2, last = length / 2;
  if (!opaque(first)) return {0, 0};
  while (first > 0 && opaque(first - 1)) --first;
  while (last + 1 < length && opaque(last + 1)) ++last;
  return {first, last + 1};
}

// Whether every pixel whose centre lies within `grow` of the octagon is opaque. Past the
// picture's edge a filtered read repeats the edge pixels, which the clamped range covers.
bool allOpaque(const Image& image, const OpaqueCore& core, float grow) {
  const float l = core.left - grow, t = core.top - grow, r = core.right + grow, b = core.bottom + grow;
  const float cut = core.cut - grow * 0.41421356f;  // the cut lines move out by grow * sqrt 2
  const int x0 = std::max(0, static_cast<int>(std::floor(l))), x1 = std::min(image.width - 1, static_cast<int>(std::ceil(r)));
  const int y0 = std::max(0, static_cast<int>(std::floor(t))), y1 = std::min(image.height - 1, static_cast<int>(std::ceil(b)));
  for (int y = y0; y <= y1; ++y) {
    const float cy = y + 0.5f;
    if (cy < t || cy > b) continue;
    for (int x = x0; x <= x1; ++x) {
      const float cx = x + 0.5f;
      if (cx < l || cx > r) continue;
      const float dl = cx - l, dr = r - cx, dt = cy - t, db = b - cy;
      if (dl + dt < cut || dr + dt < cut || dl + db < cut || dr + db < cut) continue;
      if (!opaqueAt(image, x, y)) return false;
    }
  }
  return true;
}

}  // namespace

std::array<Vec2, 8> OpaqueCore::outline(int width, int height) const {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  auto at = [&](float x, float y) { return Vec2{x / w, y / h}; };
  return {at(left + cut, top),    at(right - cut, top),    at(right, top + cut),    at(right, bottom - cut),
          at(right - cut, bottom), at(left + cut, bottom), at(left, bottom - cut), at(left, top + cut)};
}

std::optional<OpaqueCore> OpaqueCore::inset(int width, int height, float margin) {
  const float by = margin + 0.5f;
  if (width <= 2.0f * by || height <= 2.0f * by) return std::nullopt;
  return OpaqueCore{by, by, static_cast<float>(width) - by, static_cast<float>(height) - by, 0.0f};
}

float OpaqueCore::area() const { return (right - left) * (bottom - top) - 2.0f * cut * cut; }

std::optional<OpaqueCore> OpaqueCore::find(const Image& image, float margin) {
  if (!image.valid()) return std::nullopt;
  const auto [x0, x1] = opaqueRun(image, image.height / 2, true);
  const auto [y0, y1] = opaqueRun(image, image.width / 2, false);
  // Kept off the picture's edge even where that is opaque: an outline drawn along the quad's own
  // edge could take a pixel there that the quad itself leaves out.
  const auto within = inset(x1 - x0, y1 - y0, margin);
  if (!within) return std::nullopt;
  OpaqueCore core = *within;
  core.left += x0;
  core.right += x0;
  core.top += y0;
  core.bottom += y0;
  const float most = std::min(core.right - core.left, core.bottom - core.top) * 0.5f;
  // A larger cut leaves a smaller octagon, so the smallest cut that works is found by halving.
  auto fits = [&](float cut) {
    OpaqueCore c = core;
    c.cut = cut;
    return allOpaque(image, c, margin);
  };
  if (!fits(most)) return std::nullopt;
  float low = 0.0f, high = most;
  if (fits(0.0f)) {
    high = 0.0f;
  } else {
    while (high - low > 0.5f) {
      const float mid = (low + high) * 0.5f;
      (fits(mid) ? high : low) = mid;
    }
  }
  core.cut = std::ceil(high);
  if (core.cut > most || !fits(core.cut)) core.cut = high;
  if (core.area() < 0.25f * static_cast<float>(image.width) * static_cast<float>(image.height)) return std::nullopt;
  return core;
}

}  // namespace eng
