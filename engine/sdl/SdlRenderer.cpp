#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/FrameSignature.h"
#include "engine/sdl/SoftwareQuad.h"

namespace eng::sdl {
namespace {

constexpr std::size_t kTextCacheLimit = 512;
// How much a filtered texture may be stretched (see beginFrame).
constexpr float kMagnification = 1.3f;

SDL_Color toSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex vertex(Vec2 screen, SDL_Color color, float u, float v) {
  return SDL_Vertex{SDL_FPoint{screen.x, screen.y}, color, SDL_FPoint{u, v}};
}

// A picture drawn within a pixel of its own size (texts, mostly) is drawn at exactly its size on
// whole pixels: crisp, and a plain copy rather than a resampling.
void snapToPixels(SDL_FRect& dst, const SDL_Rect& src) {
  if (std::fabs(dst.w - src.w) >= 1.5f || std::fabs(dst.h - src.h) >= 1.5f) return;
  dst = SDL_FRect{std::round(dst.x + (dst.w - src.w) * 0.5f), std::round(dst.y + (dst.h - src.h) * 0.5f),
                  static_cast<float>(src.w), static_cast<float>(src.h)};
}

// Cuts an upright copy down to its part on the screen, the source in proportion: the software
// renderer otherwise scales the whole picture into a scratch surface first. False when nothing
// of it is on the screen.
bool clipToScreen(SDL_FRect& dst, SDL_Rect& src, const View& view) {
  const float x0 = std::max(dst.x, 0.0f), y0 = std::max(dst.y, 0.0f);
  const float x1 = std::min(dst.x + dst.w, static_cast<float>(view.screenWidth()));
  const float y1 = std::min(dst.y + dst.h, static_cast<float>(view.screenHeight()));
  if (x1 <= x0 || y1 <= y0) return false;
  if (x0 == dst.x && y0 == dst.y && x1 == dst.x + dst.w && y1 == dst.y + dst.h) return true;
  const float kx = src.w / dst.w, ky = src.h / dst.h;
  const int sx0 = src.x + static_cast<int>(std::floor((x0 - dst.x) * kx));
  const int sy0 = src.y + static_cast<int>(std::floor((y0 - dst.y) * ky));
  const int sx1 = src.x + static_cast<int>(std::ceil((x1 - dst.x) * kx));
  const int sy1 = src.y + static_cast<int>(std::ceil((y1 - dst.y) * ky));
  // The whole source pixels kept map back to slightly more than the visible part.
  dst = SDL_FRect{dst.x + (sx0 - src.x) / kx, dst.y + (sy0 - src.y) / ky, (sx1 - sx0) / kx, (sy1 - sy0) / ky};
  src = SDL_Rect{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
  return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string spriteFolder, Fonts fonts)
    : renderer_(renderer), fontNames_(std::move(fonts)), sprites_(renderer, std::move(spriteFolder)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    copies_ = std::make_unique<ScaledCopies>(renderer_);
    sprites_.keepPixels(true);
  } else {
    sprites_.setMagnification(kMagnification);
    culling_ = DepthCulling::make(renderer_);
    sprites_.findCores(culling_ != nullptr);
    if (culling_) kept_ = std::make_unique<KeptFrame>(renderer_);
  }
}

SdlRenderer::~SdlRenderer() {
  copies_.reset();
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

bool SdlRenderer::addSpriteRgba(const std::string& name, int width, int height, const std::uint8_t* rgba) {
  Image image;
  if (width > 0 && height > 0 && rgba) {
    image.width = width;
    image.height = height;
    image.pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  }
  markPicturesChanged();
  return sprites_.addPicture(name, image);
}

bool SdlRenderer::addSpritePng(const std::string& name, const Bytes& png) {
  markPicturesChanged();
  return sprites_.addPng(name, png);
}

bool SdlRenderer::addSpriteFile(const std::string& name, const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    log("Sprite " + name + " has no file " + path);
    return false;
  }
  const Sint64 size = SDL_RWsize(rw);
  Bytes png(size > 0 ? static_cast<std::size_t>(size) : 0);
  const bool read = !png.empty() && SDL_RWread(rw, png.data(), png.size(), 1) == 1;
  SDL_RWclose(rw);
  if (!read) log("Sprite " + name + " could not be read from " + path);
  return read && addSpritePng(name, png);
}

void SdlRenderer::addFont(const std::string& name, const Bytes& ttf) {
  if (name != fontNames_.name && name != fontNames_.boldName) return;
  fontBytes_[name] = ttf;
  markPicturesChanged();
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  texts_.clear();
}

std::optional<Vec2> SdlRenderer::spriteSize(const std::string& sprite) const { return sprites_.pictureSize(sprite); }

void SdlRenderer::beginFrame(const View& view) {
  view_ = view;
  exactCopies_ = 0;
  // A texture first drawn small (a pop-in from scale 0) still gets a usable size at once. The
  // software renderer keeps levels below the texture; a filtering renderer samples it directly,
  // so there a texture near the drawn size (stretched by at most kMagnification) reads far
  // fewer texels.
  const int longer = std::max(view.screenWidth(), view.screenHeight());
  sprites_.setMinSide(copies_ ? longer / 4 : longer / 8);
  if (copies_) copies_->setScreen(view.screenWidth(), view.screenHeight());
  clearPending_ = true;  // done at the first draw, unless that covers the whole screen anyway
}

void SdlRenderer::clearIfPending() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clear_[0] * 255), static_cast<Uint8>(clear_[1] * 255),
                         static_cast<Uint8>(clear_[2] * 255), 255);
  SDL_RenderClear(renderer_);
}

bool SdlRenderer::coversScreen(const DrawCommand& command, const SpriteTextures::Sprite* sprite) const {
  const Affine2& m = command.transform;
  if (!sprite || !sprite->opaque || command.tint.a < 1.0f || m.b != 0.0f || m.c != 0.0f) return false;
  if (command.uv.x != 0.0f || command.uv.y != 0.0f || command.uv.width < 1.0f || command.uv.height < 1.0f) return false;
  Vec2 corners[4];
  command.worldCorners(corners);
  const Vec2 a = view_.worldToScreen(corners[0]), b = view_.worldToScreen(corners[2]);
  return std::min(a.x, b.x) <= 0.0f && std::min(a.y, b.y) <= 0.0f &&
         std::max(a.x, b.x) >= static_cast<float>(view_.screenWidth()) &&
         std::max(a.y, b.y) >= static_cast<float>(view_.screenHeight());
}

void SdlRenderer::draw(const DrawCommand& command) {
  // The engine's commands and the strings they point to stay as they are until endFrame.
  if (culling_) {
    frame_.push_back(command);
  } else {
    drawNow(command);
  }
}

void SdlRenderer::drawNow(const DrawCommand& command) {
  if (command.kind == DrawCommand::Kind::Sprite) {
    drawSprite(command);
  } else {
    drawText(command);
  }
}

SDL_Surface* SdlRenderer::directTarget() {
  if (!drawDirectly_ || !copies_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  SDL_Surface* target = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
  if (!SoftwareQuad::supports(target)) return nullptr;
  SDL_RenderFlush(renderer_);  // what SDL has queued lies under what is drawn here
  return target;
}

bool SdlRenderer::copyScaled(SDL_Texture* t, std::uint64_t generation, const SDL_FRect& dst, const SDL_Rect& src,
                             SDL_Color tint) {
  if (!copies_ || generation == 0) return false;
  const int x = static_cast<int>(std::lround(dst.x)), y = static_cast<int>(std::lround(dst.y));
  const SDL_Rect to{x, y, static_cast<int>(std::lround(dst.x + dst.w)) - x, static_cast<int>(std::lround(dst.y + dst.h)) - y};
  if (to.w <= 0 || to.h <= 0) return false;
  const bool blend = !(current_ && current_->opaque && tint.a == 255);
  const SoftwareQuad::Tint look{tint.r, tint.g, tint.b, tint.a};
  if (to.w == src.w && to.h == src.h) {
    // At its own size: the picture's own pixels, when kept.
    const Image* own = current_ && current_->pixels ? &current_->pixels->front() : nullptr;
    SDL_Surface* target = own ? directTarget() : nullptr;
    if (!target) return false;
    SoftwareQuad::copy(target, {own, src.x, src.y, src.w, src.h}, to.x, to.y, look, blend);
    return true;
  }
  const int source[4] = {src.x, src.y, src.w, src.h};
  const ScaledCopies::Found copy = copies_->find(t, generation, source, to.w, to.h);
  if (!copy.texture) return false;
  if (SDL_Surface* target = copy.pixels ? directTarget() : nullptr) {
    SoftwareQuad::copy(target, {copy.pixels, 0, 0, to.w, to.h}, to.x, to.y, look, blend);
  } else {
    SDL_RenderCopy(renderer_, copy.texture, nullptr, &to);
  }
  return true;
}

bool SdlRenderer::blit(SDL_Texture* t, std::uint64_t generation, const Affine2& m, Rect local, Rect uv, Color tint) {
  // Without shear the quad is a scaled, turned and perhaps mirrored rectangle: SDL's blit path,
  // much faster than general geometry in software.
  const float ax = m.a * view_.pixelsPerWorldUnit(), bx = -m.b * view_.pixelsPerWorldUnit();
  const float cx = m.c * view_.pixelsPerWorldUnit(), dx = -m.d * view_.pixelsPerWorldUnit();
  const float sx = std::sqrt(ax * ax + bx * bx), sy = std::sqrt(cx * cx + dx * dx);
  if (sx <= 1e-6f || sy <= 1e-6f) return true;  // edge-on: nothing to see
  if (std::fabs(ax * cx + bx * dx) > 1e-3f * sx * sy) return false;  // sheared
  const float angle = std::atan2(bx, ax) * 180.0f / 3.14159265f;
  const bool upright = ax * dx - bx * cx < 0.0f;  // local y up against screen y down: not mirrored
  const float w = local.width * sx, h = local.height * sy;
  const Vec2 centre = view_.worldToScreen(m.apply(local.center()));
  SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  const SDL_Color c = toSdl(tint);
  if (!t) {
    if (std::fabs(angle) > 0.01f) return false;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return true;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround((1.0f - uv.y - uv.height) * th)),
               std::max(1, static_cast<int>(std::lround(uv.width * tw))),
               std::max(1, static_cast<int>(std::lround(uv.height * th)))};
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  if (std::fabs(angle) <= 0.01f && upright) {
    snapToPixels(dst, src);
    if (!clipToScreen(dst, src, view_)) return true;
    if (copyScaled(t, generation, dst, src, c)) return true;
    const bool whole = dst.x == std::round(dst.x) && dst.y == std::round(dst.y);
    filterFor(t, generation, whole && dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h));
    SDL_RenderCopyF(renderer_, t, &src, &dst);
  } else if (!drawTurned(m, local, src, c)) {
    filterFor(t, generation, false);
    SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, nullptr, upright ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL);
  }
  return true;
}

bool SdlRenderer::drawTurned(const Affine2& m, Rect local, const SDL_Rect& src, SDL_Color tint) {
  // Under the software renderer a turned copy is scaled and turned through scratch surfaces;
  // drawing the picture's pixels straight onto the window's costs a fraction of that.
  SDL_Surface* target = current_ && current_->pixels ? directTarget() : nullptr;
  if (!target) return false;
  auto at = [&](float x, float y) { return view_.worldToScreen(m.apply({x, y})); };
  // The picture's top left, top right and bottom left (its rows run down, local y up).
  const Vec2 corners[3] = {at(local.x, local.y + local.height), at(local.x + local.width, local.y + local.height),
                           at(local.x, local.y)};
  const bool blend = !(current_->opaque && tint.a == 255);
  // The smallest kept level at least as large as the draw, the source part scaled to it.
  const float drawnW = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
  const float drawnH = std::hypot(corners[2].x - corners[0].x, corners[2].y - corners[0].y);
  const float partW = static_cast<float>(src.w) / current_->width, partH = static_cast<float>(src.h) / current_->height;
  const Image* level = current_->level(partW > 0 ? drawnW / partW : 0.0f, partH > 0 ? drawnH / partH : 0.0f);
  if (!level) return false;
  const float k = static_cast<float>(level->width) / current_->width;
  const int x0 = static_cast<int>(std::lround(src.x * k)), y0 = static_cast<int>(std::lround(src.y * k));
  const int w = std::clamp(static_cast<int>(std::lround(src.w * k)), 1, level->width - x0);
  const int h = std::clamp(static_cast<int>(std::lround(src.h * k)), 1, level->height - y0);
  SoftwareQuad::draw(target, {level, x0, y0, w, h}, corners, {tint.r, tint.g, tint.b, tint.a}, blend);
  return true;
}

void SdlRenderer::filterFor(SDL_Texture* t, std::uint64_t generation, bool exact) {
  // Drawn at its own size on whole pixels, a picture's texels land on pixel centres, where
  // filtering reads one texel anyway: the nearest is the same picture, read for less. Texts keep
  // SDL's own mode. SDL applies a mode at once, so what it queued is drawn first.
  if (copies_ || generation == 0) return;
  exact = exact && nearestForExact_;
  if (exact) ++exactCopies_;
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  const SDL_ScaleMode wanted = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(t, &mode) == 0 && mode == wanted) return;
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(t, wanted);
}

void SdlRenderer::geometry(SDL_Texture* t, const Affine2& m, Rect local, Rect uv, Color tint) {
  const SDL_Color color = toSdl(tint);
  // Texture v runs down while the engine's uv runs up.
  const float u0 = uv.x, u1 = uv.x + uv.width, v0 = 1.0f - uv.y, v1 = 1.0f - (uv.y + uv.height);
  auto at = [&](float x, float y) { return view_.worldToScreen(m.apply({x, y})); };
  const float x0 = local.x, x1 = local.x + local.width, y0 = local.y, y1 = local.y + local.height;
  const SDL_Vertex vertices[4] = {vertex(at(x0, y0), color, u0, v0), vertex(at(x1, y0), color, u1, v0),
                                  vertex(at(x1, y1), color, u1, v1), vertex(at(x0, y1), color, u0, v1)};
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  if (t) {
    filterFor(t, current_ ? current_->generation : 0, false);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  SDL_RenderGeometry(renderer_, t, vertices, 4, indices, 6);
}

void SdlRenderer::quad(SDL_Texture* t, std::uint64_t generation, const Affine2& m, Rect local, Rect uv, Color tint) {
  if (!blit(t, generation, m, local, uv, tint)) geometry(t, m, local, uv, tint);
}

void SdlRenderer::screenBox(const DrawCommand& command, Vec2& low, Vec2& high) const {
  Vec2 corners[4];
  command.worldCorners(corners);
  low = view_.worldToScreen(corners[0]);
  high = low;
  for (const Vec2& corner : corners) {
    const Vec2 p = view_.worldToScreen(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
}

bool SdlRenderer::offScreen(const DrawCommand& command) const {
  Vec2 low, high;
  screenBox(command, low, high);
  constexpr float kNone = 0.01f;  // of a pixel: edge-on or under a zero scale
  return high.x - low.x < kNone || high.y - low.y < kNone || high.x <= 0.0f || high.y <= 0.0f ||
         low.x >= static_cast<float>(view_.screenWidth()) || low.y >= static_cast<float>(view_.screenHeight());
}

void SdlRenderer::drawSprite(const DrawCommand& command) {
  // Nothing of it shows (a closed popup under a zero scale, a card off the table): no picture
  // is decoded or looked up for it.
  if (offScreen(command)) return;
  const Vec2 size = command.size;
  const SpriteTextures::Sprite* sprite = spriteFor(command);
  SDL_Texture* t = sprite ? sprite->texture : nullptr;
  if (clearPending_ && !(t && coversScreen(command, sprite))) clearIfPending();
  clearPending_ = false;
  // An opaque picture drawn without transparency is copied, not blended.
  if (t) SDL_SetTextureBlendMode(t, sprite->opaque && command.tint.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const Rect local{-size.x * 0.5f + command.uv.x * size.x, -size.y * 0.5f + command.uv.y * size.y,
                   command.uv.width * size.x, command.uv.height * size.y};
  current_ = sprite;
  quad(t, sprite ? sprite->generation : 0, command.transform, local, command.uv, command.tint);
  current_ = nullptr;
}

const SpriteTextures::Sprite* SdlRenderer::spriteFor(const DrawCommand& command) {
  if (!command.sprite) return nullptr;
  const Affine2& m = command.transform;
  const float ppu = view_.pixelsPerWorldUnit();
  const float width = std::fabs(command.size.x) * std::sqrt(m.a * m.a + m.b * m.b) * ppu;
  const float height = std::fabs(command.size.y) * std::sqrt(m.c * m.c + m.d * m.d) * ppu;
  return sprites_.get(*command.sprite, width, height);
}

bool SdlRenderer::opaqueOutline(const DrawCommand& command, std::array<Vec2, 8>& outline) {
  if (command.kind != DrawCommand::Kind::Sprite || command.tint.a < 1.0f) return false;
  if (command.uv != Rect{0.0f, 0.0f, 1.0f, 1.0f}) return false;
  const SpriteTextures::Sprite* sprite = spriteFor(command);
  if (!sprite || !sprite->texture || !sprite->core) return false;
  // The core's corners (fractions of the picture, rows down) on the sprite's quad (y up).
  const auto corners = sprite->core->outline(sprite->width, sprite->height);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 local{(corners[i].x - 0.5f) * command.size.x, (0.5f - corners[i].y) * command.size.y};
    outline[i] = view_.worldToScreen(command.transform.apply(local));
  }
  return true;
}

std::vector<std::size_t> SdlRenderer::markOpaqueParts() {
  // A draw's opaque part can hide only what is drawn before it, so it is marked only where an
  // earlier draw reaches: within the box around all of them.
  std::vector<std::size_t> marked;
  std::vector<std::pair<Vec2, Vec2>> earlier(frame_.size());
  Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
  for (std::size_t i = 0; i < frame_.size(); ++i) {
    earlier[i] = {low, high};
    if (offScreen(frame_[i])) continue;
    Vec2 l, h;
    screenBox(frame_[i], l, h);
    low = {std::min(low.x, l.x), std::min(low.y, l.y)};
    high = {std::max(high.x, h.x), std::max(high.y, h.y)};
    const auto& [el, eh] = earlier[i];
    if (l.x < eh.x && l.y < eh.y && h.x > el.x && h.y > el.y) marked.push_back(i);
  }
  outlines_.resize(marked.size());
  std::size_t kept = 0;
  for (std::size_t i : marked) {
    if (opaqueOutline(frame_[i], outlines_[kept])) marked[kept++] = i;
  }
  marked.resize(kept);
  return marked;
}

void SdlRenderer::drawCulled() {
  if (frame_.empty() || !skipHidden_ || SDL_GetRenderTarget(renderer_)) {
    for (const DrawCommand& command : frame_) drawNow(command);
    return;
  }
  const std::vector<std::size_t> marked = markOpaqueParts();
  const int marks = static_cast<int>(marked.size());
  if (marks == 0 || marks > culling_->capacity()) {
    for (const DrawCommand& command : frame_) drawNow(command);
    return;
  }
  culling_->begin(marks);
  // Front to back, so that a part under a nearer one fails the test early.
  static const int fan[18] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
  for (int rank = marks - 1; rank >= 0; --rank) {
    SDL_Vertex corners[8];
    const auto& outline = outlines_[static_cast<std::size_t>(rank)];
    for (std::size_t c = 0; c < outline.size(); ++c) corners[c] = vertex(outline[c], SDL_Color{255, 255, 255, 255}, 0.0f, 0.0f);
    culling_->mark(rank);
    SDL_RenderGeometry(renderer_, nullptr, corners, 8, fan, 18);
  }
  int rank = -1;
  for (std::size_t i = 0; i < frame_.size(); ++i) {
    if (rank + 1 < marks && marked[static_cast<std::size_t>(rank + 1)] == i) ++rank;
    culling_->drawAfter(rank);
    drawNow(frame_[i]);
  }
  culling_->end();
  marksLastFrame_ = marks;
}

TTF_Font* SdlRenderer::openFont(int pixels, bool bold) {
  if (auto it = fontBytes_.find(bold ? fontNames_.boldName : fontNames_.name); it != fontBytes_.end()) {
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    if (TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr) return f;
    log("Packaged font " + it->first + " is not usable (" + TTF_GetError() + "); using the font file");
    fontBytes_.erase(it);
  }
  return TTF_OpenFont((bold ? fontNames_.boldPath : fontNames_.path).c_str(), pixels);
}

TTF_Font* SdlRenderer::font(int pixels, bool bold) {
  const auto key = std::make_pair(pixels, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = openFont(pixels, bold);
  if (!f && bold) f = openFont(pixels, false);
  if (!f) log(std::string("Font could not be opened: ") + TTF_GetError());
  fonts_[key] = f;
  return f;
}

SDL_Texture* SdlRenderer::textTexture(const DrawCommand& command, int pixels, int& width, int& height) {
  std::string key = std::to_string(pixels) + (command.bold ? "b|" : "|") + *command.text;
  if (auto it = texts_.find(key); it != texts_.end()) {
    width = it->second.width;
    height = it->second.height;
    return it->second.texture;
  }
  TTF_Font* f = font(pixels, command.bold);
  if (!f) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, command.text->c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  width = surface->w;
  height = surface->h;
  SDL_FreeSurface(surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  if (texts_.size() >= kTextCacheLimit) {
    for (auto& [k, old] : texts_) SDL_DestroyTexture(old.texture);
    texts_.clear();
  }
  texts_[std::move(key)] = {t, width, height};
  return t;
}

SDL_Texture* SdlRenderer::textPlacement(const DrawCommand& command, Rect& local) {
  const Affine2& m = command.transform;
  const float worldPerLocal = std::sqrt(m.c * m.c + m.d * m.d);
  const float pixelsPerLocal = worldPerLocal * view_.pixelsPerWorldUnit();
  if (pixelsPerLocal <= 0.0f) return nullptr;
  const int pixels = std::clamp(static_cast<int>(std::lround(command.fontSize * pixelsPerLocal)), 4, 512);
  int w = 0, h = 0;
  SDL_Texture* t = textTexture(command, pixels, w, h);
  if (!t) return nullptr;
  // The rendered text's extent in local units, placed in the object's rectangle.
  const float lw = w / pixelsPerLocal, lh = h / pixelsPerLocal;
  float x0 = -lw * 0.5f;
  if (command.align == TextAlign::Left) x0 = -command.size.x * 0.5f;
  if (command.align == TextAlign::Right) x0 = command.size.x * 0.5f - lw;
  local = Rect{x0, -lh * 0.5f, lw, lh};
  return t;
}

void SdlRenderer::drawText(const DrawCommand& command) {
  clearIfPending();
  Rect local;
  if (SDL_Texture* t = textPlacement(command, local)) {
    quad(t, 0, command.transform, local, Rect{0.0f, 0.0f, 1.0f, 1.0f}, command.tint);
  }
}

SDL_Rect SdlRenderer::touchedPixels(const DrawCommand& command) {
  Vec2 low, high;
  if (command.kind == DrawCommand::Kind::Sprite) {
    if (offScreen(command)) return SDL_Rect{0, 0, 0, 0};
    screenBox(command, low, high);
  } else {
    Rect local;
    if (!textPlacement(command, local)) return SDL_Rect{0, 0, 0, 0};
    const Vec2 corners[4] = {{local.x, local.y}, {local.x + local.width, local.y},
                             {local.x, local.y + local.height}, {local.x + local.width, local.y + local.height}};
    low = Vec2{1e30f, 1e30f};
    high = Vec2{-1e30f, -1e30f};
    for (const Vec2& corner : corners) {
      const Vec2 p = view_.worldToScreen(command.transform.apply(corner));
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  // Snapping to whole pixels moves a draw by less than a pixel; filtering stays inside its quad.
  constexpr float kMargin = 2.0f;
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x - kMargin)));
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y - kMargin)));
  const int x1 = std::min(view_.screenWidth(), static_cast<int>(std::ceil(high.x + kMargin)));
  const int y1 = std::min(view_.screenHeight(), static_cast<int>(std::ceil(high.y + kMargin)));
  if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

std::vector<KeptFrame::Draw> SdlRenderer::keptDraws() {
  std::vector<KeptFrame::Draw> draws(frame_.size());
  for (std::size_t i = 0; i < frame_.size(); ++i) {
    const DrawCommand& command = frame_[i];
    FrameSignature signature;
    signature.begin(view_);
    signature.add(command);
    draws[i].box = touchedPixels(command);
    // A texture decoded again at another size changes every draw of it, moved or not.
    const SpriteTextures::Sprite* sprite =
        draws[i].box.w > 0 && command.kind == DrawCommand::Kind::Sprite ? spriteFor(command) : nullptr;
    draws[i].digest = signature.value() ^ (sprite ? sprite->generation * 0x9E3779B97F4A7C15ull : 0);
  }
  return draws;
}

bool SdlRenderer::drawKept() {
  const int w = view_.screenWidth(), h = view_.screenHeight();
  if (!kept_) return false;
  if (keptStale_ || !keepFrames_ || SDL_GetRenderTarget(renderer_)) kept_->forget();
  keptStale_ = false;
  if (!keepFrames_ || SDL_GetRenderTarget(renderer_)) return false;
  std::vector<KeptFrame::Draw> draws = keptDraws();
  const auto region = kept_->changed(draws, w, h);
  // Past a third of the screen the copy saves little over drawing the frame whole, culled.
  const bool small = region && static_cast<long>(region->w) * region->h * 3 <= static_cast<long>(w) * h;
  if (!small || !kept_->target(w, h)) {
    kept_->remember(std::move(draws), w, h, false);
    return false;
  }
  if (kept_->held()) {
    // Only the region is drawn again: cleared, then every draw that reaches into it, in order.
    clearPending_ = false;
    SDL_RenderSetClipRect(renderer_, &*region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clear_[0] * 255), static_cast<Uint8>(clear_[1] * 255),
                           static_cast<Uint8>(clear_[2] * 255), 255);
    SDL_RenderFillRect(renderer_, &*region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < frame_.size(); ++i) {
      if (KeptFrame::overlaps(draws[i].box, *region)) drawNow(frame_[i]);
    }
    keptPixels_ = static_cast<long>(region->w) * region->h;
  } else {
    for (const DrawCommand& command : frame_) drawNow(command);
    clearIfPending();
    keptPixels_ = static_cast<long>(w) * h;
  }
  kept_->show();
  kept_->remember(std::move(draws), w, h, true);
  return true;
}

void SdlRenderer::captureNextFrame(CaptureDone done) { captureDone_ = std::move(done); }

std::optional<Image> SdlRenderer::readFrame() {
  Image image;
  if (SDL_GetRendererOutputSize(renderer_, &image.width, &image.height) != 0) return std::nullopt;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(), image.width * 4) != 0) {
    log(std::string("Frame could not be read: ") + SDL_GetError());
    return std::nullopt;
  }
  return image;
}

std::optional<Image> SdlRenderer::readPngFile(const std::string& path) {
  return SpriteTextures::toImage(IMG_Load(path.c_str()), SDL_PIXELFORMAT_ABGR8888);
}

bool SdlRenderer::writePngFile(const Image& image, const std::string& path) {
  if (!image.valid()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) log("Screenshot could not be saved: " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

void SdlRenderer::endFrame() {
  marksLastFrame_ = 0;
  keptPixels_ = -1;
  if (culling_ && !drawKept()) drawCulled();
  frame_.clear();
  clearIfPending();
  if (auto done = std::move(captureDone_)) {
    captureDone_ = nullptr;
    const auto frame = readFrame();
    done(frame ? &*frame : nullptr);
  }
  SDL_RenderPresent(renderer_);
  if (copies_) copies_->endFrame();
}

}  // namespace eng::sdl
