#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/ports/Renderer.h"
#include "engine/sdl/DepthCulling.h"
#include "engine/sdl/KeptFrame.h"
#include "engine/sdl/ScaledCopies.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/view/View.h"

struct SDL_Renderer;
struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

// Draws the engine's commands with an SDL_Renderer: sprites as textured quads (any rotation,
// tinted through the vertex colours), texts rendered by SDL_ttf at their pixel size. Pictures are
// decoded when first drawn (see SpriteTextures); fonts come from packaged bytes when given,
// else from the font files.
class SdlRenderer : public Renderer {
 public:
  struct Fonts {
    std::string name;       // of the packaged font (see addFont)
    std::string boldName;
    std::string path;       // the font files used while no packaged font is given
    std::string boldPath;
  };

  SdlRenderer(SDL_Renderer* renderer, std::string spriteFolder, Fonts fonts);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void beginFrame(const View& view) override;
  void draw(const DrawCommand& command) override;
  void endFrame() override;
  std::optional<Vec2> spriteSize(const std::string& sprite) const override;
  bool takePicturesChanged() override { return std::exchange(picturesChanged_, false); }

  // Sprites from code: RGBA pixels (row by row, 4 bytes each), PNG data, or a PNG file.
  bool addSpriteRgba(const std::string& name, int width, int height, const std::uint8_t* rgba);
  bool addSpritePng(const std::string& name, const Bytes& png);
  bool addSpriteFile(const std::string& name, const std::string& path);
  // Where sprites not given by code are found as PNG bytes, and the sprites that changed there.
  void setSpriteSource(SpriteTextures::Source source) {
    sprites_.setSource(std::move(source));
    markPicturesChanged();
  }
  void forgetSprites(const std::vector<std::string>& names) {
    sprites_.forget(names);
    markPicturesChanged();
  }
  // TTF bytes of a font named in Fonts; the renderer keeps its own copy.
  void addFont(const std::string& name, const Bytes& ttf);

  // Reads back the next frame drawn, before it is shown; done gets null when that fails.
  using CaptureDone = std::function<void(const Image* frame)>;
  void captureNextFrame(CaptureDone done);
  static std::optional<Image> readPngFile(const std::string& path);
  static bool writePngFile(const Image& image, const std::string& path);
  // Under the software renderer sprites are drawn straight into the window's pixels (see
  // SoftwareQuad), on by default; off, SDL draws them (for comparing the two).
  void setDrawDirectly(bool on) { drawDirectly_ = on; }
  // Under OpenGL the parts of draws that later opaque draws hide are left undrawn (see
  // DepthCulling), on by default; off, every draw is made whole (for comparing the two).
  void setSkipHidden(bool on) { skipHidden_ = on; }
  bool skipsHidden() const { return culling_ && skipHidden_; }
  // How many draws of the last frame hid parts of earlier ones.
  int marksLastFrame() const { return marksLastFrame_; }
  // Under OpenGL a sprite drawn upright at its texture's size on whole pixels reads the nearest
  // texel (the same picture as filtered), on by default; off, every draw is filtered.
  void setNearestForExact(bool on) { nearestForExact_ = on; }
  // How many draws of the last frame were such exact copies.
  int exactCopiesLastFrame() const { return exactCopies_; }
  // Under OpenGL a frame that differs from the last in a few small draws redraws only their
  // pixels in a kept copy of the last frame (see KeptFrame), on by default; off, every frame is
  // drawn whole onto the window (for comparing the two).
  void setKeepFrames(bool on) { keepFrames_ = on; }
  // Pixels the last frame drew through the kept copy; -1 when it was drawn onto the window.
  long keptPixelsLastFrame() const { return keptPixels_; }
  void setClearColor(float r, float g, float b) {
    clear_[0] = r;
    clear_[1] = g;
    clear_[2] = b;
    markPicturesChanged();
  }

 private:
  TTF_Font* font(int pixels, bool bold);
  TTF_Font* openFont(int pixels, bool bold);
  SDL_Texture* textTexture(const DrawCommand& command, int pixels, int& width, int& height);
  void drawNow(const DrawCommand& command);
  void drawSprite(const DrawCommand& command);
  // The sprite's texture for a draw at its size on screen.
  const SpriteTextures::Sprite* spriteFor(const DrawCommand& command);
  // The frame's draws with the hidden parts left out (see DepthCulling).
  void drawCulled();
  // The screen outline of a draw's opaque part; false when it has none or may not hide others.
  bool opaqueOutline(const DrawCommand& command, std::array<Vec2, 8>& outline);
  // Which of the frame's draws can hide earlier ones, their outlines in outlines_.
  std::vector<std::size_t> markOpaqueParts();
  // The screen box a draw's quad spans (pixels, y down).
  void screenBox(const DrawCommand& command, Vec2& low, Vec2& high) const;
  // Whether a sprite's quad misses the screen or covers no area.
  bool offScreen(const DrawCommand& command) const;
  // generation: of a sprite's texture (see SpriteTextures::Sprite), 0 for texts.
  void quad(SDL_Texture* texture, std::uint64_t generation, const Affine2& transform, Rect local, Rect uv, Color tint);
  bool blit(SDL_Texture* texture, std::uint64_t generation, const Affine2& transform, Rect local, Rect uv, Color tint);
  // An upright draw from a copy at the drawn size (or the picture's own pixels at its size);
  // false when there is none yet.
  bool copyScaled(SDL_Texture* texture, std::uint64_t generation, const SDL_FRect& dst, const SDL_Rect& src,
                  SDL_Color tint);
  // The window's pixels, when sprites can be drawn into them directly (the queue flushed).
  SDL_Surface* directTarget();
  // Nearest texels for an exact copy of a sprite's texture, filtered ones otherwise (OpenGL only).
  void filterFor(SDL_Texture* texture, std::uint64_t generation, bool exact);
  void geometry(SDL_Texture* texture, const Affine2& transform, Rect local, Rect uv, Color tint);
  // A turned or mirrored sprite drawn by SoftwareQuad; false when that cannot be done here.
  bool drawTurned(const Affine2& transform, Rect local, const SDL_Rect& src, SDL_Color tint);
  void drawText(const DrawCommand& command);
  // A text's texture and its rectangle in the object's local units; null when it shows nothing.
  SDL_Texture* textPlacement(const DrawCommand& command, Rect& local);
  // The frame through the kept copy when only a small region changed; false when it must be drawn
  // whole onto the window.
  bool drawKept();
  std::vector<KeptFrame::Draw> keptDraws();
  // The pixels a draw may touch, a margin around its quad for rounding, within the screen.
  SDL_Rect touchedPixels(const DrawCommand& command);
  void markPicturesChanged() {
    picturesChanged_ = true;
    keptStale_ = true;
  }
  void clearIfPending();
  // An opaque, untinted, upright picture that covers the whole screen (no clear needed under it).
  bool coversScreen(const DrawCommand& command, const SpriteTextures::Sprite* sprite) const;
  std::optional<Image> readFrame();

  struct TextTexture {
    SDL_Texture* texture;
    int width;
    int height;
  };

  SDL_Renderer* renderer_;
  Fonts fontNames_;
  std::map<std::string, Bytes> fontBytes_;
  View view_;
  mutable SpriteTextures sprites_;
  std::unique_ptr<ScaledCopies> copies_;  // with the software renderer only
  std::unique_ptr<DepthCulling> culling_;  // with OpenGL only
  std::unique_ptr<KeptFrame> kept_;         // with culling only
  std::vector<DrawCommand> frame_;  // the frame's draws, drawn at its end when culling
  std::vector<std::array<Vec2, 8>> outlines_;  // on screen, of the marked draws
  bool skipHidden_ = true;
  bool keepFrames_ = true;
  bool keptStale_ = false;
  long keptPixels_ = -1;
  bool nearestForExact_ = true;
  int exactCopies_ = 0;
  int marksLastFrame_ = 0;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<std::string, TextTexture> texts_;
  CaptureDone captureDone_;
  float clear_[3] = {0.0f, 0.0f, 0.0f};
  bool picturesChanged_ = false;
  const SpriteTextures::Sprite* current_ = nullptr;  // the sprite being drawn
  bool drawDirectly_ = true;
  bool clearPending_ = false;
};

}  // namespace eng::sdl
