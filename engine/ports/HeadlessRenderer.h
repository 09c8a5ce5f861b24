#pragma once
#include <map>
#include <vector>

#include "engine/ports/Renderer.h"

namespace eng {

// One recorded draw call.
struct RecordedDraw {
  DrawCommand::Kind kind = DrawCommand::Kind::Sprite;
  std::string sprite;      // sprite name (sprites) or empty
  std::string text;        // the text (texts) or empty
  std::string objectName;  // name of the scene object drawn
  Rect worldRect;          // world bounding box of what is drawn
  Color tint;
  int order = 0;
};

// Renderer for tests: keeps the draw calls of the last frame, in drawing order.
class HeadlessRenderer : public Renderer {
 public:
  void beginFrame(const View& view) override;
  void draw(const DrawCommand& command) override;
  void endFrame() override;
  std::optional<Vec2> spriteSize(const std::string& sprite) const override;

  void setSpriteSize(const std::string& sprite, Vec2 pixels) { sizes_[sprite] = pixels; }
  const std::vector<RecordedDraw>& frame() const { return frame_; }
  std::size_t framesDrawn() const { return framesDrawn_; }
  // The last draw of the named object in the frame, or null.
  const RecordedDraw* findObject(const std::string& objectName) const;
  const RecordedDraw* findText(const std::string& text) const;
  std::size_t countSprite(const std::string& sprite) const;

 private:
  std::vector<RecordedDraw> frame_;
  std::size_t used_ = 0;
  std::size_t framesDrawn_ = 0;
  std::map<std::string, Vec2> sizes_;
};

}  // namespace eng
