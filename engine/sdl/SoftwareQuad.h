#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"

struct SDL_Surface;

namespace eng {
struct Image;
}

namespace eng::sdl {

// Draws a picture mapped onto any parallelogram of a 32-bit surface (ARGB8888 or XRGB8888),
// straight into its pixels: nearest texel, colour and alpha modulation, then alpha blending or a
// plain copy. For the software renderer, whose own turned copies scale and turn the picture into
// scratch surfaces first; the caller flushes the renderer's queued drawing before.
class SoftwareQuad {
 public:
  struct Source {
    const Image* picture;  // ARGB8888 pixels
    int x, y, width, height;  // the part of the picture drawn
  };
  struct Tint {
    std::uint8_t r, g, b, a;
  };

  // True when the surface can be drawn into this way.
  static bool supports(const SDL_Surface* target);
  // corners: the screen points (pixels) of the source's top left, top right and bottom left.
  static void draw(SDL_Surface* target, const Source& source, const Vec2 corners[3], Tint tint, bool blend);
  // The source upright at its own size with its top left at pixel (x, y), cut to the surface.
  // Without blend the source must be opaque (its texels are copied as they are).
  static void copy(SDL_Surface* target, const Source& source, int x, int y, Tint tint, bool blend);
};

}  // namespace eng::sdl
