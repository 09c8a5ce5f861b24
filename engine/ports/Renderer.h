#pragma once
#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/ports/DrawCommand.h"

namespace eng {

class View;

// Draws one frame: beginFrame, the commands from back to front, endFrame.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(const View& view) = 0;
  virtual void draw(const DrawCommand& command) = 0;
  virtual void endFrame() = 0;
  // The pixel size of a sprite's picture, if the renderer knows the sprite.
  virtual std::optional<Vec2> spriteSize(const std::string& sprite) const = 0;
  // True once after the pictures or fonts behind the names changed (a package replaced them), so
  // a frame with the same commands must still be drawn again.
  virtual bool takePicturesChanged() { return false; }
};

}  // namespace eng
