/*
 * Saves a frame grabbed from the application as a PNG; without a frame, width and height stay
 * untouched.
 */
#include "app/sdl/SdlHost.h"

#include "engine/sdl/SdlRenderer.h"

namespace app {

bool SdlHost::screenshot(const std::string& path, int& width, int& height) {
  const auto frame = sdl_.grabFrame();
  if (!frame) return false;
  width = frame->width;
  height = frame->height;
  return eng::sdl::SdlRenderer::writePngFile(*frame, path);
}

}  // namespace app
