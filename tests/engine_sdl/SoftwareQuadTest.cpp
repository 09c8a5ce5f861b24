/*
 * Checks the software copy of a picture part onto an SDL surface, pixel by pixel and with exact
 * equality. One test runs tints and blending over a short row and compares it with a plain
 * channel-by-channel calculation; the other moves a picture over the surface's edges and looks at
 * where each texel ends up. Pictures and surfaces both hold 32-bit ARGB words here, so the same
 * shifts read either.
 */
#include "engine/sdl/SoftwareQuad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/Image.h"

namespace {

using eng::sdl::SoftwareQuad;

// The expected pixel, worked out channel by channel: tint, then source over destination.
std::uint32_t expected(std::uint32_t texel, std::uint32_t under, SoftwareQuad::Tint tint, bool blend) {
  const unsigned tints[4] = {tint.b, tint.g, tint.r, tint.a};  // ARGB8888 bytes, low first
  unsigned s[4], d[4];
  for (int c = 0; c < 4; ++c) {
    // Adding 127 before the division rounds to the nearest value: 160 tinted by 100 is 62.7 and
    // becomes 63, where plain division would give 62.
    s[c] = (((texel >> (8 * c)) & 0xff) * tints[c] + 127) / 255;
    d[c] = (under >> (8 * c)) & 0xff;
  }
  // Without blending the pixel comes out opaque, whatever alpha the texel and tint had.
  if (!blend) return 0xff000000u | s[2] << 16 | s[1] << 8 | s[0];
  std::uint32_t out = 0;
  // The weights s[3] + 1 and 256 - s[3] make both ends exact after the shift: alpha 255 gives the
  // source, alpha 0 leaves the destination. In between, red 255 at alpha 128 over 32 gives (255 *
  // 129 + 32 * 128) >> 8 = 144. Even 255 over 255 stays at 255, so no channel spills into the
  // next.
  for (int c = 0; c < 4; ++c) out |= ((s[c] * (s[3] + 1) + d[c] * (256 - s[3])) >> 8) << (8 * c);
  return out;
}

// Owns the SDL surface and frees it at the end of its scope; the code under test gets only the raw
// pointer.
struct Surface {
  SDL_Surface* surface;
  Surface(int w, int h, std::uint32_t fill) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    for (int i = 0; i < w * h; ++i) pixel(i % w, i / w) = fill;
  }
  ~Surface() { SDL_FreeSurface(surface); }
  std::uint32_t& pixel(int x, int y) {
    // The pitch is a row's length in bytes and may be more than four times the width, so the row
    // is found in bytes before the cast to pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
  }
};

eng::Image filled(int w, int h, std::uint32_t texel) {
  eng::Image image;
  image.width = w;
  image.height = h;
  image.pixels.resize(static_cast<std::size_t>(w) * h * 4);
  // Stores the texel as one ARGB word, the layout of the target surface, so that expected() can
  // split both alike.
  for (int i = 0; i < w * h; ++i) reinterpret_cast<std::uint32_t*>(image.pixels.data())[i] = texel;
  return image;
}

// `under` is the surface's colour before the copy; `blend` false replaces it, true mixes with it.
struct Case {
  const char* name;
  std::uint32_t texel, under;
  SoftwareQuad::Tint tint;
  bool blend;
};

// Runs of 11 pixels: whole groups of four and a remainder, which must come out the same.
TEST(SoftwareQuadTest, CopiedRunsTintAndBlendEveryPixelAlike) {
  const std::vector<Case> cases = {
      {"opaque copy", 0xff336699u, 0xff101010u, {255, 255, 255, 255}, false},
      {"half transparent", 0x80ff8040u, 0xff204060u, {255, 255, 255, 255}, true},
      {"fully transparent leaves the pixel", 0x00ffffffu, 0xff204060u, {255, 255, 255, 255}, true},
      {"opaque texel covers", 0xffc08040u, 0xff204060u, {255, 255, 255, 255}, true},
      {"darkened panel", 0xffffffffu, 0xff8090a0u, {0, 0, 0, 71}, true},
      {"coloured and faded", 0xe0c0a080u, 0xff102030u, {200, 100, 50, 180}, true},
      {"coloured copy", 0xffc0a080u, 0xff000000u, {200, 100, 50, 255}, false},
  };
  for (const Case& c : cases) {
    Surface target(11, 1, c.under);
    const eng::Image source = filled(11, 1, c.texel);
    SoftwareQuad::copy(target.surface, {&source, 0, 0, 11, 1}, 0, 0, c.tint, c.blend);
    const std::uint32_t want = expected(c.texel, c.under, c.tint, c.blend);
    for (int x = 0; x < 11; ++x) EXPECT_EQ(target.pixel(x, 0), want) << c.name << " at " << x;
  }
}

TEST(SoftwareQuadTest, ACopyIsCutToTheSurfaceAndTakesThePartAsked) {
  struct Placement {
    const char* name;
    int x, y;
  };
  const std::vector<Placement> placements = {{"inside", 1, 1}, {"over the left and top", -2, -1},
                                             {"over the right and bottom", 4, 3}, {"wholly outside", 9, 0}};
  // A 4 x 3 part (from (1, 1)) of a picture whose texels tell their own position.
  eng::Image source = filled(6, 5, 0);
  for (int y = 0; y < 5; ++y) {
    // Row and column go into separate bytes, so the texel at (2, 3) is 0xff000302 and a wrong
    // pixel shows which texel was taken.
    for (int x = 0; x < 6; ++x) reinterpret_cast<std::uint32_t*>(source.pixels.data())[y * 6 + x] = 0xff000000u | y << 8 | x;
  }
  for (const Placement& p : placements) {
    // The fill is not a colour found in the source, so a pixel missed inside or written outside
    // the copy stands out.
    Surface target(6, 5, 0xffeeeeeeu);
    SoftwareQuad::copy(target.surface, {&source, 1, 1, 4, 3}, p.x, p.y, {255, 255, 255, 255}, false);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 6; ++x) {
        const bool covered = x >= p.x && x < p.x + 4 && y >= p.y && y < p.y + 3;
        // Cutting at the left or top must also skip that much of the source. Placed at (-2, -1),
        // pixel (0, 0) has to show texel (3, 2), not the part's first one at (1, 1).
        const std::uint32_t want = covered ? 0xff000000u | (y - p.y + 1) << 8 | (x - p.x + 1) : 0xffeeeeeeu;
        EXPECT_EQ(target.pixel(x, y), want) << p.name << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
