#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace eng::sdl {

// Under OpenGL the last frame can be kept in a texture of the window's size. A frame that differs
// from it in a few small draws then redraws only the pixels those draws touch (their old and new
// boxes, clipped) and copies the texture to the window: a clock's second costs its digits, not
// the whole board.
class KeptFrame {
 public:
  // One draw of a frame: a digest of what it shows and the pixels it may touch (empty if none).
  struct Draw {
    std::uint64_t digest = 0;
    SDL_Rect box{0, 0, 0, 0};
  };

  explicit KeptFrame(SDL_Renderer* renderer);
  ~KeptFrame();
  KeptFrame(const KeptFrame&) = delete;
  KeptFrame& operator=(const KeptFrame&) = delete;

  // The pixels that differ between the last frame's draws and these, when both have the same
  // number of draws on a screen of the same size; none otherwise (all of it may differ).
  std::optional<SDL_Rect> changed(const std::vector<Draw>& draws, int width, int height) const;
  // Remembers the frame's draws; `held` says whether the texture now holds its picture.
  void remember(std::vector<Draw> draws, int width, int height, bool held);
  // The texture no longer holds the last frame (pictures or fonts changed).
  void forget() { held_ = false; draws_.clear(); }
  bool held() const { return held_ && !lost_; }
  // Makes the texture the render target (made or remade at the window's size); false when it
  // cannot be had.
  bool target(int width, int height);
  // Back to the window, with the texture copied onto it.
  void show();

  static bool overlaps(const SDL_Rect& a, const SDL_Rect& b);

 private:
  // Render targets lose their pixels when SDL says so (a device reset on some platforms).
  static int SDLCALL watch(void* self, SDL_Event* event);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  std::vector<Draw> draws_;
  int width_ = 0;
  int height_ = 0;
  bool held_ = false;
  std::atomic<bool> lost_{false};
};

}  // namespace eng::sdl
