#include "engine/sdl/SoftwareQuad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Image.h"

namespace eng::sdl {
namespace {

// Where a row's pixel centres x + 0.5 keep base + x * step inside [low, high): narrows [x0, x1).
void narrow(double base, double step, double low, double high, int& x0, int& x1) {
  if (std::fabs(step) < 1e-12) {
    if (base < low || base >= high) x1 = x0;
    return;
  }
  double a = (low - base) / step - 0.5, b = (high - base) / step - 0.5;
  if (a > b) std::swap(a, b);
  x0 = std::max(x0, static_cast<int>(std::ceil(a)));
  x1 = std::min(x1, static_cast<int>(std::floor(b)) + 1);
}

inline std::uint32_t modulate(std::uint32_t texel, const SoftwareQuad::Tint& t, unsigned& alpha) {
  const unsigned a = ((texel >> 24) * t.a + 127) / 255;
  const unsigned r = (((texel >> 16) & 0xff) * t.r + 127) / 255;
  const unsigned g = (((texel >> 8) & 0xff) * t.g + 127) / 255;
  const unsigned b = ((texel & 0xff) * t.b + 127) / 255;
  alpha = a;
  return a << 24 | r << 16 | g << 8 | b;
}

// Source over destination, two channels per multiply (red and blue, then alpha and green); the
// division by 256 instead of 255 is at most one step off.
inline std::uint32_t blendOver(std::uint32_t src, unsigned a, std::uint32_t dst) {
  if (a == 255) return src;
  if (a == 0) return dst;
  const unsigned k = 256 - a;
  const unsigned w = a + 1;
  const std::uint32_t rb = (((src & 0xff00ffu) * w + (dst & 0xff00ffu) * k) >> 8) & 0xff00ffu;
  const std::uint32_t ag = ((((src >> 8) & 0xff00ffu) * w + ((dst >> 8) & 0xff00ffu) * k)) & 0xff00ff00u;
  return rb | ag;
}

}  // namespace

bool SoftwareQuad::supports(const SDL_Surface* target) {
  return target && target->format &&
         (target->format->format == SDL_PIXELFORMAT_ARGB8888 || target->format->format == SDL_PIXELFORMAT_RGB888) &&
         !SDL_MUSTLOCK(target);
}

void SoftwareQuad::draw(SDL_Surface* target, const Source& source, const Vec2 c[3], Tint tint, bool blend) {
  if (!source.picture || source.width <= 0 || source.height <= 0) return;
  // Screen = c0 + s * ex + t * ey for source coordinates s, t in [0, width) x [0, height).
  const double ex[2] = {(c[1].x - c[0].x) / source.width, (c[1].y - c[0].y) / source.width};
  const double ey[2] = {(c[2].x - c[0].x) / source.height, (c[2].y - c[0].y) / source.height};
  const double det = ex[0] * ey[1] - ex[1] * ey[0];
  if (std::fabs(det) < 1e-9) return;
  // The inverse: s, t from a screen point.
  const double sx = ey[1] / det, sy = -ey[0] / det, tx = -ex[1] / det, ty = ex[0] / det;
  const Vec2 c3{c[1].x + c[2].x - c[0].x, c[1].y + c[2].y - c[0].y};
  const double minY = std::min({c[0].y, c[1].y, c[2].y, c3.y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c3.y});
  const double minX = std::min({c[0].x, c[1].x, c[2].x, c3.x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c3.x});
  const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(target->h, static_cast<int>(std::ceil(maxY)));
  const int xLeft = std::max(0, static_cast<int>(std::floor(minX)));
  const int xRight = std::min(target->w, static_cast<int>(std::ceil(maxX)));
  const Image& picture = *source.picture;
  const auto* texels = reinterpret_cast<const std::uint32_t*>(picture.pixels.data());
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5 - c[0].y;
    // s and t at x = 0 of this row (pixel centre), relative to the source part.
    const double s0 = (0.5 - c[0].x) * sx + py * sy, t0 = (0.5 - c[0].x) * tx + py * ty;
    int x0 = xLeft, x1 = xRight;
    narrow(s0, sx, 0.0, source.width, x0, x1);
    narrow(t0, tx, 0.0, source.height, x0, x1);
    if (x0 >= x1) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
    // 16.16 fixed point across the span; the span keeps both inside the source part.
    std::int32_t s = static_cast<std::int32_t>(std::lround((s0 + x0 * sx) * 65536.0));
    std::int32_t t = static_cast<std::int32_t>(std::lround((t0 + x0 * tx) * 65536.0));
    const std::int32_t ds = static_cast<std::int32_t>(std::lround(sx * 65536.0));
    const std::int32_t dt = static_cast<std::int32_t>(std::lround(tx * 65536.0));
    const int maxS = source.width - 1, maxT = source.height - 1;
    const std::uint32_t* part = texels + static_cast<std::ptrdiff_t>(source.y) * picture.width + source.x;
    for (int x = x0; x < x1; ++x, s += ds, t += dt) {
      const int is = std::min(std::max(s >> 16, 0), maxS), it = std::min(std::max(t >> 16, 0), maxT);
      std::uint32_t texel = part[it * picture.width + is];
      unsigned alpha = texel >> 24;
      if (!plain) texel = modulate(texel, tint, alpha);
      row[x] = blend ? blendOver(texel, alpha, row[x]) : (texel | 0xff000000u);
    }
  }
}

}  // namespace eng::sdl
