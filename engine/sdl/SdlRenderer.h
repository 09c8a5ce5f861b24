#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/ports/Renderer.h"
#include "engine/view/View.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

// Draws the engine's commands with an SDL_Renderer: sprites as textured quads (any rotation,
// tinted through the vertex colours), texts rendered by SDL_ttf at their pixel size.
class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, std::string spriteFolder, std::string font, std::string boldFont);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void beginFrame(const View& view) override;
  void draw(const DrawCommand& command) override;
  void endFrame() override;
  std::optional<Vec2> spriteSize(const std::string& sprite) const override;

  // Sprites from code: RGBA pixels (row by row, 4 bytes each), PNG data, or a PNG file.
  bool addSpriteRgba(const std::string& name, int width, int height, const std::uint8_t* rgba);
  bool addSpritePng(const std::string& name, const Bytes& png);
  bool addSpriteFile(const std::string& name, const std::string& path);

  // Reads back the next frame drawn, before it is shown; done gets null when that fails.
  using CaptureDone = std::function<void(const Image* frame)>;
  void captureNextFrame(CaptureDone done);
  static std::optional<Image> readPngFile(const std::string& path);
  static bool writePngFile(const Image& image, const std::string& path);
  void setClearColor(float r, float g, float b) { clear_[0] = r; clear_[1] = g; clear_[2] = b; }

 private:
  SDL_Texture* texture(const std::string& sprite) const;
  TTF_Font* font(int pixels, bool bold);
  SDL_Texture* textTexture(const DrawCommand& command, int pixels, int& width, int& height);
  void drawSprite(const DrawCommand& command);
  void quad(SDL_Texture* texture, const Affine2& transform, Rect local, Rect uv, Color tint);
  bool blit(SDL_Texture* texture, const Affine2& transform, Rect local, Rect uv, Color tint);
  void geometry(SDL_Texture* texture, const Affine2& transform, Rect local, Rect uv, Color tint);
  void drawText(const DrawCommand& command);
  std::optional<Image> readFrame();
  bool adopt(const std::string& name, SDL_Texture* texture);

  struct TextTexture {
    SDL_Texture* texture;
    int width;
    int height;
  };

  SDL_Renderer* renderer_;
  std::string spriteFolder_;
  std::string fontPath_;
  std::string boldFontPath_;
  View view_;
  mutable std::unordered_map<std::string, SDL_Texture*> textures_;
  mutable std::set<std::string> missing_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<std::string, TextTexture> texts_;
  CaptureDone captureDone_;
  float clear_[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace eng::sdl
