/*
 * Keeps one texture per sprite name, sized to how large the sprite is drawn. A draw calls get,
 * which returns the stored entry if it is large enough; otherwise decode produces the full picture
 * and make halves it, uploads it and replaces the entry. Pictures handed over by code go through
 * make too, marked fixed, so get and forget leave them alone. Names that failed are held in
 * missing_, which stops get from decoding them on each draw until forget or a successful make
 * clears them. The smallest side is read when a texture is made, so set it before the first draw.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/ImageHalving.h"
#include "engine/platform/ImageShrinking.h"
#include "engine/platform/Log.h"

namespace eng::sdl {
namespace {

// Kept pixel levels stop above this many pixels on the shorter side.
constexpr int kSmallestLevel = 8;
constexpr double kBetween = 0.7071;  // the size of a level between two halvings


// A PNG's size from its header (signature, then the IHDR chunk's width and height).
std::optional<Vec2> pngSize(const Bytes& png) {
  static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Eight signature bytes, then four each for the chunk's length and type, put the width at offset
  // 16 and the height at 20, so 24 bytes are enough.
  if (png.size() < 24 || !std::equal(signature, signature + 8, png.begin())) return std::nullopt;
  auto word = [&](std::size_t at) {
    return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) | (std::uint32_t{png[at + 2]} << 8) |
           png[at + 3];
  };
  const std::uint32_t w = word(16), h = word(20);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

// Takes ownership of the surface and frees it even when the conversion fails. Null gives no image,
// so a loader's result can be passed in unchecked.
std::optional<Image> SpriteTextures::toImage(SDL_Surface* loaded, std::uint32_t format) {
  if (!loaded) return std::nullopt;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
  SDL_FreeSurface(loaded);
  if (!converted) return std::nullopt;
  Image image;
  image.width = converted->w;
  image.height = converted->h;
  image.pixels.resize(static_cast<std::size_t>(converted->w) * static_cast<std::size_t>(converted->h) * 4);
  for (int y = 0; y < converted->h; ++y) {
    // Rows are copied one by one because a surface's pitch can be larger than width * 4, while the
    // image's rows are packed.
    const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch;
    std::copy(row, row + converted->w * 4, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * converted->w * 4);
  }
  SDL_FreeSurface(converted);
  return image;
}

std::optional<Image> SpriteTextures::toImage(SDL_Surface* loaded) { return toImage(loaded, SDL_PIXELFORMAT_ARGB8888); }

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SpriteTextures::~SpriteTextures() {
  // The renderer must still exist here, since SDL destroys a renderer's textures along with it.
  for (auto& [name, entry] : entries_) SDL_DestroyTexture(entry.sprite.texture);
}

void SpriteTextures::forget(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Cleared even for a name without a texture, so one that failed before gets another try.
    // Sprite pointers from get are dead once the entry below is erased.
    missing_.erase(name);
    auto it = entries_.find(name);
    if (it == entries_.end() || it->second.fixed) continue;
    SDL_DestroyTexture(it->second.sprite.texture);
    entries_.erase(it);
  }
}

bool SpriteTextures::fail(const std::string& name, const std::string& why) {
  if (missing_.insert(name).second) log("Sprite " + name + " " + why);
  return false;
}

bool SpriteTextures::addPicture(const std::string& name, const Image& rgba) {
  if (!rgba.valid()) return fail(name, "has no pixels");
  // The surface borrows the caller's pixels; toImage reads them and frees just the surface, so the
  // const_cast leads to no write.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.pixels.data()), rgba.width,
                                                            rgba.height, 32, rgba.width * 4, SDL_PIXELFORMAT_ABGR8888);
  auto image = toImage(surface);
  return image && make(name, std::move(*image), 0.0f, 0.0f, true);
}

bool SpriteTextures::addPng(const std::string& name, const Bytes& png) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  auto image = toImage(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!image) return fail(name, std::string("is not a usable picture: ") + IMG_GetError());
  return make(name, std::move(*image), 0.0f, 0.0f, true);
}

std::optional<Image> SpriteTextures::decode(const std::string& name) {
  // Bytes from the source win: if they cannot be decoded, the folder is not tried.
  if (const Bytes* png = source_ ? source_(name) : nullptr) {
    SDL_RWops* rw = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
    return toImage(rw ? IMG_Load_RW(rw, 1) : nullptr);
  }
  return toImage(IMG_Load((folder_ + "/" + name + ".png").c_str()));
}

bool SpriteTextures::make(const std::string& name, Image picture, float width, float height, bool fixed) {
  Entry entry;
  entry.pictureWidth = picture.width;
  entry.pictureHeight = picture.height;
  entry.fixed = fixed;
  // For a fixed picture the limit is beyond any real side, so the loop below never halves it.
  const int minSide = fixed ? 1 << 30 : minSide_;
  // With a smallest side of 256 and magnification 1, a 1000 x 1400 picture drawn at 150 x 210
  // becomes 500 x 700, then 250 x 350, and stops because 175 is below 256.
  while (std::max(picture.width, picture.height) / 2 >= minSide && picture.width / 2 * magnification_ >= width &&
         picture.height / 2 * magnification_ >= height) {
    picture = ImageHalving::halve(picture);
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width,
                                     picture.height);
  if (t && SDL_UpdateTexture(t, nullptr, picture.pixels.data(), picture.width * 4) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  // Returning before entries_ is touched leaves an older, smaller texture in place for get to fall
  // back on.
  if (!t) return fail(name, std::string("could not be made: ") + SDL_GetError());
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  const bool opaque = ImageHalving::opaque(picture);
  entry.sprite = Sprite{t, picture.width, picture.height, opaque, ++generation_, nullptr, false, std::nullopt};
  if (findCores_) {
    entry.sprite.core = opaque ? OpaqueCore::inset(picture.width, picture.height) : OpaqueCore::find(picture);
  }
  if (keepPixels_) entry.sprite.pixels = std::make_shared<std::vector<Image>>(1, std::move(picture));
  // The old texture goes only once its successor is complete. Sprite pointers handed out earlier
  // stay valid but now describe the new texture; a texture handle copied from one does not
  // survive.
  if (auto it = entries_.find(name); it != entries_.end()) SDL_DestroyTexture(it->second.sprite.texture);
  entries_[name] = entry;
  missing_.erase(name);
  return true;
}

const Image* SpriteTextures::Sprite::level(float width, float height) const {
  if (!pixels || pixels->empty()) return nullptr;
  if (!levelsMade) {
    // Halvings, and between each two a level of about 0.7 of the larger: a draw reads at most
    // about two texels per pixel across, so fewer of them miss the cache. Made for turned draws
    // only, the first time one asks.
    levelsMade = true;
    std::vector<Image>& levels = *pixels;
    // full is the index of the latest halving, from which the next pair is made. A 256 x 256
    // texture gives sides 256, 181, 128, 91, 64 and so on down to 8.
    for (std::size_t full = 0; std::min(levels[full].width, levels[full].height) >= kSmallestLevel * 2;) {
      const Image& larger = levels[full];
      Image between = ImageShrinking::shrink(larger, static_cast<int>(std::lround(larger.width * kBetween)),
                                             static_cast<int>(std::lround(larger.height * kBetween)));
      // Both new levels are computed before either is appended, because push_back may move the
      // vector's storage and leave larger dangling.
      Image half = ImageHalving::halve(larger);
      levels.push_back(std::move(between));
      levels.push_back(std::move(half));
      full = levels.size() - 1;
    }
  }
  const Image* chosen = &pixels->front();
  for (const Image& l : *pixels) {
    // Levels run from large to small, so the first one too small ends the search: of 256, 181, 128
    // and 91, a 100 x 100 draw gets 128. A draw larger than the texture gets the first level.
    if (l.width < width || l.height < height) break;
    chosen = &l;
  }
  return chosen;
}

const SpriteTextures::Sprite* SpriteTextures::get(const std::string& name, float width, float height) {
  auto it = entries_.find(name);
  if (it != entries_.end()) {
    const Entry& e = it->second;
    const float w = e.sprite.width * magnification_, h = e.sprite.height * magnification_;
    // One percent of slack avoids decoding again for a tiny growth: a 250 px texture at
    // magnification 1 still serves a draw 252 px wide. A texture already at the picture's full
    // width passes too, as decoding could not improve it.
    const bool wideEnough = w >= width * 0.99f || e.sprite.width >= e.pictureWidth;
    const bool tallEnough = h >= height * 0.99f || e.sprite.height >= e.pictureHeight;
    if (e.fixed || (wideEnough && tallEnough)) return &e.sprite;
  }
  if (!missing_.count(name)) {
    auto picture = decode(name);
    if (!picture) {
      fail(name, "not found or not a usable picture");
    } else if (make(name, std::move(*picture), width, height, false)) {
      return &entries_[name].sprite;
    }
  }
  // A picture that cannot be made larger is still drawn from the texture it has.
  it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second.sprite;
}

std::optional<Vec2> SpriteTextures::pictureSize(const std::string& name) {
  if (auto it = entries_.find(name); it != entries_.end()) {
    return Vec2{static_cast<float>(it->second.pictureWidth), static_cast<float>(it->second.pictureHeight)};
  }
  if (const Bytes* png = source_ ? source_(name) : nullptr) return pngSize(*png);
  // Without source bytes the picture has to be decoded. Asking for size zero lets make halve it as
  // far as the smallest side permits, and the entry it stores answers the repeated call below, so
  // the recursion goes one level deep.
  if (missing_.count(name) || !get(name, 0.0f, 0.0f)) return std::nullopt;
  return pictureSize(name);
}

}  // namespace eng::sdl
