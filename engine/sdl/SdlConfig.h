#pragma once
#include <string>

#include "engine/ports/Device.h"

namespace eng::sdl {

// How the SDL backend starts. The window size is in logical points (720 x 1280 portrait by
// default); on high-DPI screens the drawing surface has more pixels and the engine sees those.
struct SdlConfig {
  std::string title = "Cardolia";
  int width = 720;
  int height = 1280;
  bool vsync = true;
  // Sprites neither given by code nor in the sprite source are loaded from
  // <spriteFolder>/<name>.png on first use.
  std::string spriteFolder = "data/sprites";
  // Fonts: the packaged ones of these names once given (SdlRenderer::addFont), else the files.
  std::string fontName = "DejaVuSans";
  std::string boldFontName = "DejaVuSans-Bold";
  std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  PlatformInfo info;
  // The SDL render driver ("opengl", "opengles2", "software"); empty: SDL's choice, and the
  // software renderer under the offscreen driver, whose GL surface keeps its first size.
  std::string renderDriver;
  // Frames per second when vsync is off or unavailable (the offscreen driver).
  int frameRateCap = 60;
};

}  // namespace eng::sdl
