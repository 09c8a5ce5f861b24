#pragma once
#include <cstdint>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace eng {
class Engine;
}

namespace eng::sdl {

// Hands SDL's events to the engine: mouse and the first finger as the one pointer (in drawing
// pixels), Escape and the Android back button as the back key, size changes, focus, and the
// mobile lifecycle (pause and save before the background, resume after it).
class SdlEvents {
 public:
  SdlEvents(SDL_Window* window, SDL_Renderer* renderer, Engine& engine);
  // False when the application should end.
  bool handle(const SDL_Event& event);
  void updateScreenSize();

 private:
  void pointer(int kind, float x, float y);
  void window(const SDL_Event& event);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Engine& engine_;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  std::int64_t finger_ = 0;
};

}  // namespace eng::sdl
