#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "engine/platform/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

// Textures kept at the size they are drawn at, for the software renderer, where scaling a
// picture costs more than copying it: a part of a texture drawn at the same pixel size in two
// frames running gets a copy of that size, used until it is left undrawn for a second or so.
// The copy's pixels are read back once too (ARGB8888), for drawing without the renderer.
class ScaledCopies {
 public:
  static constexpr int kUnusedFrames = 60;

  struct Found {
    SDL_Texture* texture = nullptr;  // null while the draw is not steady yet
    const Image* pixels = nullptr;   // null when they could not be read back
  };

  explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The copy of (x, y, w, h) of the texture (made once and never changed since: generation
  // tells them apart) at width x height.
  Found find(SDL_Texture* texture, std::uint64_t generation, const int source[4], int width, int height);
  void endFrame();
  // Limits the pixels held, in screens of the given size.
  void setScreen(int width, int height) { maxPixels_ = std::int64_t{3} * width * height; }

 private:
  using Key = std::tuple<std::uint64_t, int, int, int, int, int, int>;
  struct Copy {
    SDL_Texture* texture;
    std::int64_t pixels;
    std::int64_t lastUsed;
    Image image;  // empty when not read back
  };

  SDL_Texture* make(SDL_Texture* texture, const int source[4], int width, int height, Image& image);

  SDL_Renderer* renderer_;
  std::map<Key, Copy> copies_;
  std::set<Key> seenLast_;
  std::set<Key> seenNow_;
  std::int64_t frame_ = 0;
  std::int64_t pixels_ = 0;
  std::int64_t maxPixels_ = std::int64_t{3} * 720 * 1280;
};

}  // namespace eng::sdl
