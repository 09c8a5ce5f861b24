/*
 * Swaps a scaled draw for a plain copy once the same part and size have been asked for in two
 * consecutive frames. find looks a copy up by generation, source part and size, and otherwise
 * notes the request in seenNow_; endFrame turns those notes into seenLast_, which the next frame's
 * find consults. endFrame must therefore run once per frame, and it also destroys copies left
 * unused. The textures belong to this class, and a Found stays valid only until its copy is
 * dropped.
 */
#include "engine/sdl/ScaledCopies.h"

#include <SDL.h>

namespace eng::sdl {
namespace {

// How a texture is drawn: blend mode, colour and alpha modulation.
struct Look {
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;

  static Look of(SDL_Texture* t) {
    Look look;
    SDL_GetTextureBlendMode(t, &look.blend);
    SDL_GetTextureColorMod(t, &look.r, &look.g, &look.b);
    SDL_GetTextureAlphaMod(t, &look.a);
    return look;
  }
  void applyTo(SDL_Texture* t) const {
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureColorMod(t, r, g, b);
    SDL_SetTextureAlphaMod(t, a);
  }
};

}  // namespace

ScaledCopies::~ScaledCopies() {
  for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

ScaledCopies::Found ScaledCopies::find(SDL_Texture* texture, std::uint64_t generation, const int source[4], int width,
                                       int height) {
  const Key key{generation, source[0], source[1], source[2], source[3], width, height};
  auto found = [](const Copy& c) { return Found{c.texture, c.image.valid() ? &c.image : nullptr}; };
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    // Blend and modulation are not part of the key, so the copy takes the texture's present ones
    // at every use.
    Look::of(texture).applyTo(it->second.texture);
    return found(it->second);
  }
  const std::int64_t pixels = std::int64_t{width} * height;
  // Past the limit nothing is evicted to make room; the draw just stays uncopied. With the
  // starting limit of 2764800 pixels and 2700000 held, a 300x300 copy is refused.
  if (!seenLast_.count(key) || pixels_ + pixels > maxPixels_) {
    seenNow_.insert(key);
    return {};
  }
  Image image;
  SDL_Texture* copy = make(texture, source, width, height, image);
  if (!copy) return {};
  Copy& made = copies_[key] = Copy{copy, pixels, frame_, std::move(image)};
  pixels_ += pixels;
  Look::of(texture).applyTo(copy);
  return found(made);
}

SDL_Texture* ScaledCopies::make(SDL_Texture* texture, const int source[4], int width, int height, Image& image) {
  SDL_Texture* copy =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  const Look look = Look::of(texture);
  // Modulation left on here would be baked into the copy and then applied again when the copy is
  // drawn.
  Look{SDL_BLENDMODE_NONE}.applyTo(texture);  // the pixels as they are, alpha included
  const SDL_Rect src{source[0], source[1], source[2], source[3]};
  const bool made = SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0;
  if (made) {
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // This reads the current target, so it has to come before the old target is restored. A failed
    // read only empties the image; the texture is still used.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), width * 4) != 0) {
      image = Image{};
    }
  }
  SDL_SetRenderTarget(renderer_, target);
  look.applyTo(texture);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

void ScaledCopies::endFrame() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    // A copy last used in frame 100 survives the end of frame 160 and is destroyed at the end of
    // frame 161.
    if (frame_ - it->second.lastUsed <= kUnusedFrames) {
      ++it;
      continue;
    }
    pixels_ -= it->second.pixels;
    SDL_DestroyTexture(it->second.texture);
    it = copies_.erase(it);
  }
  seenLast_.swap(seenNow_);
  seenNow_.clear();
  ++frame_;
}

}  // namespace eng::sdl
