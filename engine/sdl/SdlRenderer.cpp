#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace eng::sdl {
namespace {

constexpr std::size_t kTextCacheLimit = 512;

SDL_Color toSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex vertex(Vec2 screen, SDL_Color color, float u, float v) {
  return SDL_Vertex{SDL_FPoint{screen.x, screen.y}, color, SDL_FPoint{u, v}};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string spriteFolder, std::string font, std::string boldFont)
    : renderer_(renderer), spriteFolder_(std::move(spriteFolder)), fontPath_(std::move(font)),
      boldFontPath_(std::move(boldFont)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [name, t] : textures_) SDL_DestroyTexture(t);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

bool SdlRenderer::adopt(const std::string& name, SDL_Texture* texture) {
  if (!texture) {
    log("Sprite " + name + " could not be made: " + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (auto it = textures_.find(name); it != textures_.end()) SDL_DestroyTexture(it->second);
  textures_[name] = texture;
  missing_.erase(name);
  return true;
}

bool SdlRenderer::addSpriteRgba(const std::string& name, int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) {
    log("Sprite " + name + " has no pixels");
    return false;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t && SDL_UpdateTexture(t, nullptr, rgba, width * 4) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  return adopt(name, t);
}

bool SdlRenderer::addSpritePng(const std::string& name, const Bytes& png) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  return adopt(name, rw ? IMG_LoadTexture_RW(renderer_, rw, 1) : nullptr);
}

bool SdlRenderer::addSpriteFile(const std::string& name, const std::string& path) {
  return adopt(name, IMG_LoadTexture(renderer_, path.c_str()));
}

SDL_Texture* SdlRenderer::texture(const std::string& sprite) const {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  if (missing_.count(sprite)) return nullptr;
  const std::string path = spriteFolder_ + "/" + sprite + ".png";
  SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
  if (!t) {
    log("Sprite not found: " + sprite);
    missing_.insert(sprite);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  textures_[sprite] = t;
  return t;
}

std::optional<Vec2> SdlRenderer::spriteSize(const std::string& sprite) const {
  SDL_Texture* t = texture(sprite);
  if (!t) return std::nullopt;
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::beginFrame(const View& view) {
  view_ = view;
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clear_[0] * 255), static_cast<Uint8>(clear_[1] * 255),
                         static_cast<Uint8>(clear_[2] * 255), 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::draw(const DrawCommand& command) {
  if (command.kind == DrawCommand::Kind::Sprite) {
    drawSprite(command);
  } else {
    drawText(command);
  }
}

bool SdlRenderer::blit(SDL_Texture* t, const Affine2& m, Rect local, Rect uv, Color tint) {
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
  const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  const SDL_Color c = toSdl(tint);
  if (!t) {
    if (std::fabs(angle) > 0.01f) return false;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return true;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  const SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)),
                     static_cast<int>(std::lround((1.0f - uv.y - uv.height) * th)),
                     std::max(1, static_cast<int>(std::lround(uv.width * tw))),
                     std::max(1, static_cast<int>(std::lround(uv.height * th)))};
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, nullptr, upright ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL);
  return true;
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
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  SDL_RenderGeometry(renderer_, t, vertices, 4, indices, 6);
}

void SdlRenderer::quad(SDL_Texture* t, const Affine2& m, Rect local, Rect uv, Color tint) {
  if (!blit(t, m, local, uv, tint)) geometry(t, m, local, uv, tint);
}

void SdlRenderer::drawSprite(const DrawCommand& command) {
  SDL_Texture* t = command.sprite ? texture(*command.sprite) : nullptr;
  const Vec2 size = command.size;
  const Rect local{-size.x * 0.5f + command.uv.x * size.x, -size.y * 0.5f + command.uv.y * size.y,
                   command.uv.width * size.x, command.uv.height * size.y};
  quad(t, command.transform, local, command.uv, command.tint);
}

TTF_Font* SdlRenderer::font(int pixels, bool bold) {
  const auto key = std::make_pair(pixels, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldFontPath_ : fontPath_).c_str(), pixels);
  if (!f && bold) f = TTF_OpenFont(fontPath_.c_str(), pixels);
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

void SdlRenderer::drawText(const DrawCommand& command) {
  const Affine2& m = command.transform;
  const float worldPerLocal = std::sqrt(m.c * m.c + m.d * m.d);
  const float pixelsPerLocal = worldPerLocal * view_.pixelsPerWorldUnit();
  if (pixelsPerLocal <= 0.0f) return;
  const int pixels = std::clamp(static_cast<int>(std::lround(command.fontSize * pixelsPerLocal)), 4, 512);
  int w = 0, h = 0;
  SDL_Texture* t = textTexture(command, pixels, w, h);
  if (!t) return;
  // The rendered text's extent in local units, placed in the object's rectangle.
  const float lw = w / pixelsPerLocal, lh = h / pixelsPerLocal;
  float x0 = -lw * 0.5f;
  if (command.align == TextAlign::Left) x0 = -command.size.x * 0.5f;
  if (command.align == TextAlign::Right) x0 = command.size.x * 0.5f - lw;
  const float y0 = -lh * 0.5f;
  quad(t, m, Rect{x0, y0, lw, lh}, Rect{0.0f, 0.0f, 1.0f, 1.0f}, command.tint);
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
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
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
  if (auto done = std::move(captureDone_)) {
    captureDone_ = nullptr;
    const auto frame = readFrame();
    done(frame ? &*frame : nullptr);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace eng::sdl
