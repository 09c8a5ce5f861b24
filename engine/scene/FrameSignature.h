#pragma once
#include <cstdint>
#include <string>

#include "engine/ports/DrawCommand.h"

namespace eng {

class View;

// A 64-bit digest of what one frame shows: the screen mapping and every draw command in order
// (what is drawn, where, how large, in which tint, with which text). Two frames with the same
// digest show the same picture, so the second need not be drawn. Commands that show nothing
// (squashed to no area, or a sprite wholly off the screen) are left out: changing them changes
// nothing on the screen.
class FrameSignature {
 public:
  void begin(const View& view);
  void add(const DrawCommand& command);
  std::uint64_t value() const { return hash_; }

 private:
  void mix(std::uint64_t word);
  void mixFloat(float value);
  void mixString(const std::string* text);
  bool shows(const DrawCommand& command) const;

  std::uint64_t hash_ = 0;
  const View* view_ = nullptr;
};

}  // namespace eng
