#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/platform/OpaqueCore.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng::sdl {

// The sprites' textures. A sprite without one is decoded when first drawn: from its PNG bytes in
// the sprite source, else from <folder>/<name>.png. The texture is the picture halved as long
// as it stays at least as large as it is drawn (over the magnification allowed) and its longer
// side at least minSide, so a card face drawn 150 px wide keeps a 250 px texture; a later,
// larger draw decodes it again, bigger. Sprites given as pixels by code keep their full size.
class SpriteTextures {
 public:
  // The PNG bytes of a sprite, or null; the bytes need to live only during the call.
  using Source = std::function<const Bytes*(const std::string& name)>;

  struct Sprite {
    SDL_Texture* texture;
    int width;   // of the texture
    int height;
    bool opaque;  // every pixel has full alpha: drawn without blending when untinted
    std::uint64_t generation;  // tells apart every texture ever made, for copies of it
    // When kept (see keepPixels): the texture's ARGB8888 pixels, and once a level is first asked
    // for, smaller levels after them (each halving, and one of about 0.7 between two), down to a
    // few pixels, so a small draw reads a picture of about its own size.
    mutable std::shared_ptr<std::vector<Image>> pixels;
    // The level at least as large as a draw of width x height pixels (the smallest such).
    const Image* level(float width, float height) const;
    mutable bool levelsMade = false;
    // When looked for (see findCores): the part of the texture that hides what lies under it.
    std::optional<OpaqueCore> core;
  };

  SpriteTextures(SDL_Renderer* renderer, std::string folder);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  void setSource(Source source) { source_ = std::move(source); }
  void setMinSide(int pixels) { minSide_ = pixels; }
  // How much larger than its texture a sprite may be drawn (1: never; filtered textures may be
  // stretched a little rather than be twice the drawn size).
  void setMagnification(float factor) { magnification_ = factor; }
  // Textures made from now on keep a copy of their pixels (for drawing without the renderer).
  void keepPixels(bool keep) { keepPixels_ = keep; }
  // Textures made from now on know their opaque core (for leaving hidden parts undrawn).
  void findCores(bool find) { findCores_ = find; }
  // The named sprites changed in the source: their textures are made again when next drawn.
  void forget(const std::vector<std::string>& names);
  bool addPicture(const std::string& name, const Image& rgba);
  bool addPng(const std::string& name, const Bytes& png);

  // The texture for a draw of width x height screen pixels, or null (logged once) when the
  // sprite is unknown or its picture unusable.
  const Sprite* get(const std::string& name, float width, float height);
  // The picture's own pixel size (read from the PNG header when not decoded yet).
  std::optional<Vec2> pictureSize(const std::string& name);

  // The pixels of a surface (freed here) in an SDL pixel format of 4 bytes, by default ARGB8888,
  // the software renderer's own, so that drawing needs no conversion.
  static std::optional<Image> toImage(SDL_Surface* loaded, std::uint32_t format);
  static std::optional<Image> toImage(SDL_Surface* loaded);

 private:
  struct Entry {
    Sprite sprite{nullptr, 0, 0, false, 0, nullptr, false, std::nullopt};
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool fixed = false;  // given by code: never made again
  };

  std::optional<Image> decode(const std::string& name);
  bool make(const std::string& name, Image picture, float width, float height, bool fixed);
  bool fail(const std::string& name, const std::string& why);

  SDL_Renderer* renderer_;
  std::string folder_;
  Source source_;
  int minSide_ = 256;
  float magnification_ = 1.0f;
  bool keepPixels_ = false;
  bool findCores_ = false;
  std::uint64_t generation_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::set<std::string> missing_;
};

}  // namespace eng::sdl
