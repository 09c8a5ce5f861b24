/*
 * Paints a tile by testing sample points against shapes given as formulas, with no outlines or
 * bitmaps. For each pixel, paint counts the samples that fall on the tile, the glyph and its
 * shadow, and turns the counts into colour and alpha. The glyphs are unions of circles, triangles
 * and boxes in their own coordinates, where y points down.
 */
#include "tools/webservice/TilePainter.h"

#include <algorithm>
#include <cmath>

namespace webservice {
namespace {

constexpr int kSamples = 4;             // per axis and pixel
constexpr double kGlyphScale = 0.62;    // glyph half-size relative to the tile's
constexpr double kShadowOffset = 0.03;  // in glyph units
constexpr double kMargin = 0.03;        // tile margin, in tile units
constexpr double kCorner = 0.17;        // tile corner radius, in tile units

struct Point {
  double x, y;
};

bool inCircle(double x, double y, double cx, double cy, double r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The sign tells on which side of the line through a and b the point lies; zero means on the line.
double side(Point a, Point b, double x, double y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

// A point is outside when the three sides disagree in sign, so the corners may be given in either
// direction and points on an edge count as inside.
bool inTriangle(double x, double y, Point a, Point b, Point c) {
  const double d1 = side(a, b, x, y), d2 = side(b, c, x, y), d3 = side(c, a, x, y);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// dx and dy measure how far the point lies beyond the straight part of each edge. For the tile,
// with half-size 0.47 and radius 0.17, the point (0.46, 0.46) has both at 0.16; 0.0512 exceeds
// 0.0289, so the corner is cut off there.
bool inRoundedBox(double x, double y, double halfWidth, double halfHeight, double radius) {
  const double dx = std::max(std::abs(x) - (halfWidth - radius), 0.0);
  const double dy = std::max(std::abs(y) - (halfHeight - radius), 0.0);
  return std::abs(x) <= halfWidth && std::abs(y) <= halfHeight && dx * dx + dy * dy <= radius * radius;
}

bool inStem(double x, double y) { return inTriangle(x, y, {0, 0.15}, {-0.36, 0.95}, {0.36, 0.95}); }

bool inHeart(double x, double y) {
  return inCircle(x, y, -0.45, -0.3, 0.5) || inCircle(x, y, 0.45, -0.3, 0.5) ||
         inTriangle(x, y, {-0.93, -0.12}, {0.93, -0.12}, {0, 0.95});
}

bool inSpade(double x, double y) {
  return inCircle(x, y, -0.44, 0.12, 0.44) || inCircle(x, y, 0.44, 0.12, 0.44) ||
         inTriangle(x, y, {-0.86, 0.02}, {0.86, 0.02}, {0, -0.95}) || inStem(x, y);
}

bool inClub(double x, double y) {
  // The small fourth circle fills the gap that the three leaves leave in the middle.
  return inCircle(x, y, 0, -0.47, 0.37) || inCircle(x, y, -0.46, 0.08, 0.37) || inCircle(x, y, 0.46, 0.08, 0.37) ||
         inCircle(x, y, 0, -0.05, 0.26) || inStem(x, y);
}

bool inPyramid(double x, double y) {
  if (!inTriangle(x, y, {-0.92, 0.8}, {0.92, 0.8}, {0, -0.88})) return false;
  // The height of 1.68 divides into five courses of 0.336, each beginning with a gap of 0.05. The
  // triangle test comes first and keeps y + 0.88 from being negative.
  const double band = std::fmod(y + 0.88, 0.336);
  return band > 0.05;  // mortar lines between the courses
}

bool inPeaks(double x, double y) {
  return inTriangle(x, y, {-0.97, 0.7}, {-0.23, 0.7}, {-0.6, -0.18}) ||
         inTriangle(x, y, {-0.45, 0.7}, {0.45, 0.7}, {0, -0.8}) ||
         inTriangle(x, y, {0.23, 0.7}, {0.97, 0.7}, {0.6, -0.18});
}

bool inMahjongTile(double x, double y) {
  // The frame is the outer box less the inner one, 0.12 wide on every side.
  const bool ring = inRoundedBox(x, y, 0.62, 0.9, 0.16) && !inRoundedBox(x, y, 0.5, 0.78, 0.1);
  return ring || inCircle(x, y, 0, 0, 0.27) || inCircle(x, y, 0, -0.52, 0.13) || inCircle(x, y, 0, 0.52, 0.13);
}

// The blend must stay within 0 to 255 to fit the result; t runs from 0 for a to 1 for b.
std::uint8_t mix(double a, double b, double t) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); }

}  // namespace

bool TilePainter::insideGlyph(Glyph glyph, double x, double y) {
  switch (glyph) {
    case Glyph::Club: return inClub(x, y);
    case Glyph::Pyramid: return inPyramid(x, y);
    case Glyph::Peaks: return inPeaks(x, y);
    case Glyph::Diamond: return std::abs(x) / 0.7 + std::abs(y) / 0.95 <= 1.0;
    case Glyph::Tile: return inMahjongTile(x, y);
    case Glyph::Heart: return inHeart(x, y);
    case Glyph::Spade: return inSpade(x, y);
  }
  return false;
}

eng::Image TilePainter::paint(Glyph glyph, Colour top, Colour bottom, int sidePixels) {
  eng::Image image;
  image.width = image.height = sidePixels;
  image.pixels.assign(static_cast<std::size_t>(sidePixels) * sidePixels * 4, 0);
  const double halfTile = 0.5 - kMargin;
  for (int py = 0; py < sidePixels; ++py) {
    // Reaches exactly 0 in the first row and 1 in the last, which requires a side of at least two
    // pixels.
    const double t = static_cast<double>(py) / (sidePixels - 1);
    const double r = mix(top.r, bottom.r, t), g = mix(top.g, bottom.g, t), b = mix(top.b, bottom.b, t);
    for (int px = 0; px < sidePixels; ++px) {
      int tile = 0, shadow = 0, mark = 0;
      for (int s = 0; s < kSamples * kSamples; ++s) {
        // s counts through a 4 by 4 grid, with the remainder as column and the quotient as row.
        // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, and u and v are measured from
        // the picture's centre.
        const double u = (px + (s % kSamples + 0.5) / kSamples) / sidePixels - 0.5;
        const double v = (py + (s / kSamples + 0.5) / kSamples) / sidePixels - 0.5;
        if (!inRoundedBox(u, v, halfTile, halfTile, kCorner)) continue;
        ++tile;
        // Glyph coordinates reach 1 at u = 0.31, so the glyph's square spans 62 percent of the
        // picture.
        const double gx = u * 2 / kGlyphScale, gy = v * 2 / kGlyphScale;
        // The glyph hides its shadow, so the shadow is tested second. Shifting the sample back by
        // the offset makes the shadow fall to the right and down.
        if (insideGlyph(glyph, gx, gy)) ++mark;
        else if (insideGlyph(glyph, gx - kShadowOffset, gy - kShadowOffset)) ++shadow;
      }
      // Pixels off the tile stay transparent, and the division below has no zero divisor.
      if (tile == 0) continue;
      // Shares are taken of the samples on the tile, not of all 16, so border pixels keep their
      // full colour and alpha alone carries the coverage. With 4 glyph and 4 shadow samples out of
      // 16, a red of 200 is darkened to 182.5 and then blended to 201.
      const double total = tile;
      const double white = mark / total, dark = 0.35 * shadow / total;
      auto* pixel = &image.pixels[(static_cast<std::size_t>(py) * sidePixels + px) * 4];
      pixel[0] = mix(r * (1 - dark), 255, white);
      pixel[1] = mix(g * (1 - dark), 255, white);
      pixel[2] = mix(b * (1 - dark), 255, white);
      pixel[3] = static_cast<std::uint8_t>(std::lround(255.0 * tile / (kSamples * kSamples)));
    }
  }
  return image;
}

}  // namespace webservice
