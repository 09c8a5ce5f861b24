#include "engine/sdl/SoftwareQuad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Colour and alpha modulation by a tint, one table per channel (made once per draw).
struct Modulation {
  std::uint8_t a[256], r[256], g[256], b[256];
  std::int16_t tr, tg, tb, ta;

  explicit Modulation(const SoftwareQuad::Tint& t) : tr(t.r), tg(t.g), tb(t.b), ta(t.a) {
    for (unsigned v = 0; v < 256; ++v) {
      a[v] = static_cast<std::uint8_t>((v * t.a + 127) / 255);
      r[v] = static_cast<std::uint8_t>((v * t.r + 127) / 255);
      g[v] = static_cast<std::uint8_t>((v * t.g + 127) / 255);
      b[v] = static_cast<std::uint8_t>((v * t.b + 127) / 255);
    }
  }
};

inline std::uint32_t modulate(std::uint32_t texel, const Modulation& m, unsigned& alpha) {
  const unsigned a = m.a[texel >> 24];
  alpha = a;
  return a << 24 | unsigned{m.r[(texel >> 16) & 0xff]} << 16 | unsigned{m.g[(texel >> 8) & 0xff]} << 8 |
         m.b[texel & 0xff];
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

// One row's run of texels: 16.16 fixed-point source coordinates and their steps.
struct Span {
  const std::uint32_t* texels;
  int stride, maxS, maxT;
  std::int32_t s, t, ds, dt;
};

#if defined(__SSE2__)
// Four pixels at once, eight 16-bit channels (two pixels) per register, with the same
// arithmetic as modulate and blendOver (an exact rounded division by 255 for the tint).
template <bool kPlain, bool kBlend>
inline __m128i fourPixels(__m128i texels, __m128i under, __m128i tint) {
  const __m128i zero = _mm_setzero_si128();
  __m128i lo = _mm_unpacklo_epi8(texels, zero), hi = _mm_unpackhi_epi8(texels, zero);
  if constexpr (!kPlain) {
    auto scaled = [&](__m128i v) {
      const __m128i x = _mm_add_epi16(_mm_mullo_epi16(v, tint), _mm_set1_epi16(128));
      return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    lo = scaled(lo);
    hi = scaled(hi);
  }
  if constexpr (!kBlend) {
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xff000000u)));
  } else {
    auto over = [&](__m128i s, __m128i d) {
      const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      const __m128i w = _mm_add_epi16(a, _mm_set1_epi16(1)), k = _mm_sub_epi16(_mm_set1_epi16(256), a);
      return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, w), _mm_mullo_epi16(d, k)), 8);
    };
    return _mm_packus_epi16(over(lo, _mm_unpacklo_epi8(under, zero)), over(hi, _mm_unpackhi_epi8(under, zero)));
  }
}
#endif

// A run of texels side by side onto a run of pixels. Unblended texels are taken as opaque.
template <bool kPlain, bool kBlend>
void copyRun(const std::uint32_t* __restrict texels, std::uint32_t* __restrict out, int count,
             const Modulation& tint) {
  if constexpr (kPlain && !kBlend) {
    std::memcpy(out, texels, static_cast<std::size_t>(count) * 4);
    return;
  }
  int x = 0;
#if defined(__SSE2__)
  const __m128i tint16 = _mm_setr_epi16(tint.tb, tint.tg, tint.tr, tint.ta, tint.tb, tint.tg, tint.tr, tint.ta);
  for (; x + 4 <= count; x += 4) {
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
    const __m128i under = kBlend ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x)) : in;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), fourPixels<kPlain, kBlend>(in, under, tint16));
  }
#endif
  for (; x < count; ++x) {
    std::uint32_t texel = texels[x];
    unsigned alpha = texel >> 24;
    if constexpr (!kPlain) texel = modulate(texel, tint, alpha);
    if constexpr (kBlend) {
      out[x] = blendOver(texel, alpha, out[x]);
    } else {
      out[x] = texel | 0xff000000u;
    }
  }
}

// Nearest texels along a row, gathered a few at a time and then drawn as a run.
template <bool kPlain, bool kBlend>
void drawSpan(const Span& span, std::uint32_t* __restrict out, int count, const Modulation& tint) {
  const std::uint32_t* __restrict texels = span.texels;
  const int stride = span.stride, maxS = span.maxS, maxT = span.maxT;
  std::int32_t s = span.s, t = span.t;
  const std::int32_t ds = span.ds, dt = span.dt;
  constexpr int kChunk = 64;
  std::uint32_t gathered[kChunk];
  for (int x = 0; x < count; x += kChunk) {
    const int n = std::min(kChunk, count - x);
    for (int i = 0; i < n; ++i, s += ds, t += dt) {
      const int is = std::min(std::max(s >> 16, 0), maxS), it = std::min(std::max(t >> 16, 0), maxT);
      gathered[i] = texels[it * stride + is];
    }
    copyRun<kPlain, kBlend>(gathered, out + x, n, tint);
  }
}

}  // namespace

void SoftwareQuad::copy(SDL_Surface* target, const Source& source, int x, int y, Tint tint, bool blend) {
  if (!source.picture) return;
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + source.width, target->w), y1 = std::min(y + source.height, target->h);
  if (x1 <= x0 || y1 <= y0) return;
  const auto* texels = reinterpret_cast<const std::uint32_t*>(source.picture->pixels.data());
  const int stride = source.picture->width;
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const Modulation modulation(tint);
  auto run = plain ? (blend ? copyRun<true, true> : copyRun<true, false>)
                   : (blend ? copyRun<false, true> : copyRun<false, false>);
  for (int row = y0; row < y1; ++row) {
    const std::uint32_t* from =
        texels + static_cast<std::ptrdiff_t>(source.y + row - y) * stride + source.x + (x0 - x);
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + row * target->pitch) + x0;
    run(from, to, x1 - x0, modulation);
  }
}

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
  const std::uint32_t* part = texels + static_cast<std::ptrdiff_t>(source.y) * picture.width + source.x;
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const Modulation modulation(tint);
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
    const Span span{part, picture.width, source.width - 1, source.height - 1, s, t, ds, dt};
    if (plain) {
      blend ? drawSpan<true, true>(span, row + x0, x1 - x0, modulation)
            : drawSpan<true, false>(span, row + x0, x1 - x0, modulation);
    } else {
      blend ? drawSpan<false, true>(span, row + x0, x1 - x0, modulation)
            : drawSpan<false, false>(span, row + x0, x1 - x0, modulation);
    }
  }
}

}  // namespace eng::sdl
