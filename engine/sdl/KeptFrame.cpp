/*
 * Finds which part of a frame differs from the one before and keeps a texture that the unchanged
 * part can be reused from. changed compares the two lists of draws position by position and
 * returns one rectangle around every difference; remember stores the list for the next comparison.
 * Drawing into the texture starts with target and ends with show. An event watch marks the
 * texture's pixels as lost, and held stays false until the next remember.
 */
#include "engine/sdl/KeptFrame.h"

#include <algorithm>

namespace eng::sdl {
namespace {

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

void grow(SDL_Rect& region, const SDL_Rect& box) {
  if (empty(box)) return;
  // An empty region is replaced, not joined, or its corner at 0,0 would stretch the result.
  // Joining 10,10 sized 5x5 with 30,12 sized 5x5 gives 10,10 sized 25x7.
  if (empty(region)) {
    region = box;
    return;
  }
  const int x0 = std::min(region.x, box.x), y0 = std::min(region.y, box.y);
  const int x1 = std::max(region.x + region.w, box.x + box.w), y1 = std::max(region.y + region.h, box.y + box.h);
  region = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

KeptFrame::KeptFrame(SDL_Renderer* renderer) : renderer_(renderer) { SDL_AddEventWatch(&KeptFrame::watch, this); }

KeptFrame::~KeptFrame() {
  SDL_DelEventWatch(&KeptFrame::watch, this);
  if (texture_) SDL_DestroyTexture(texture_);
}

// SDL may call a watch from the thread that adds the event, so it only sets the atomic flag.
int SDLCALL KeptFrame::watch(void* self, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
    static_cast<KeptFrame*>(self)->lost_ = true;
  }
  return 0;
}

bool KeptFrame::overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return !empty(a) && !empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::optional<SDL_Rect> KeptFrame::changed(const std::vector<Draw>& draws, int width, int height) const {
  if (width != width_ || height != height_ || draws.size() != draws_.size()) return std::nullopt;
  SDL_Rect region{0, 0, 0, 0};
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (draws[i].digest == draws_[i].digest) continue;
    // Both boxes count: a draw that moved must also be cleared from where it was.
    grow(region, draws_[i].box);
    grow(region, draws[i].box);
  }
  return region;
}

void KeptFrame::remember(std::vector<Draw> draws, int width, int height, bool held) {
  lost_ = false;
  draws_ = std::move(draws);
  width_ = width;
  height_ = height;
  held_ = held;
}

bool KeptFrame::target(int width, int height) {
  if (texture_ && (textureWidth_ != width || textureHeight_ != height)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    held_ = false;
  }
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture_) return false;
    textureWidth_ = width;
    textureHeight_ = height;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  }
  return SDL_SetRenderTarget(renderer_, texture_) == 0;
}

void KeptFrame::show() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace eng::sdl
