/*
 * Copies draw commands into a list that can be searched afterwards. beginFrame() just rewinds the
 * write position, draw() overwrites the old records in turn, and endFrame() cuts off what a longer
 * earlier frame left behind. The lookups therefore describe a single frame once endFrame() has
 * run; before that, old and new records may be mixed.
 */
#include "engine/ports/HeadlessRenderer.h"

#include <algorithm>

namespace eng {

void HeadlessRenderer::beginFrame(const View&) { used_ = 0; }

void HeadlessRenderer::draw(const DrawCommand& command) {
  if (used_ == frame_.size()) frame_.emplace_back();
  RecordedDraw& d = frame_[used_++];
  d.kind = command.kind;
  // The command's strings may be null and need not outlive the frame, so they are copied, with
  // null stored as empty.
  d.sprite.assign(command.sprite ? *command.sprite : std::string());
  d.text.assign(command.text ? *command.text : std::string());
  d.objectName.assign(command.objectName ? *command.objectName : std::string());
  d.worldRect = command.worldBounds();
  d.tint = command.tint;
  d.order = command.order;
}

void HeadlessRenderer::endFrame() {
  // After ten draws in the last frame and seven in this one, the three stale records go.
  frame_.resize(used_);
  ++framesDrawn_;
}

std::optional<Vec2> HeadlessRenderer::spriteSize(const std::string& sprite) const {
  auto it = sizes_.find(sprite);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

const RecordedDraw* HeadlessRenderer::findObject(const std::string& objectName) const {
  // The returned pointer refers into the list, so it does not outlast the recording of the next
  // frame.
  auto it = std::find_if(frame_.rbegin(), frame_.rend(),
                         [&](const RecordedDraw& d) { return d.objectName == objectName; });
  return it == frame_.rend() ? nullptr : &*it;
}

const RecordedDraw* HeadlessRenderer::findText(const std::string& text) const {
  auto it = std::find_if(frame_.rbegin(), frame_.rend(), [&](const RecordedDraw& d) {
    return d.kind == DrawCommand::Kind::Text && d.text == text;
  });
  return it == frame_.rend() ? nullptr : &*it;
}

std::size_t HeadlessRenderer::countSprite(const std::string& sprite) const {
  return static_cast<std::size_t>(std::count_if(frame_.begin(), frame_.end(), [&](const RecordedDraw& d) {
    return d.kind == DrawCommand::Kind::Sprite && d.sprite == sprite;
  }));
}

}  // namespace eng
