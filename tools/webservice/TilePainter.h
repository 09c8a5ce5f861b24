#pragma once
#include <cstdint>

#include "engine/platform/Image.h"

namespace webservice {

// Paints the promoted games' pictures: a rounded tile in a vertical colour gradient with a
// white glyph and a soft shadow, anti-aliased by supersampling.
class TilePainter {
 public:
  enum class Glyph { Club, Pyramid, Peaks, Diamond, Tile, Heart, Spade };
  struct Colour {
    std::uint8_t r, g, b;
  };

  static eng::Image paint(Glyph glyph, Colour top, Colour bottom, int side = 256);
  // Whether the point (x, y), both in -1..1 with y pointing down, lies inside the glyph.
  static bool insideGlyph(Glyph glyph, double x, double y);
};

}  // namespace webservice
