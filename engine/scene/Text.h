#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/SceneRevision.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

// A text label drawn in its object's rectangle, at the object's draw order, above its sprite.
// The font size is in the object's local units.
class Text {
 public:
  const std::string& value() const { return value_; }
  void setValue(std::string value) { SceneRevision::set(value_, std::move(value)); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { SceneRevision::set(fontSize_, size > 0.0f ? size : 1.0f); }
  Color color() const { return color_; }
  void setColor(Color color) { SceneRevision::set(color_, color); }
  TextAlign align() const { return align_; }
  void setAlign(TextAlign align) { SceneRevision::set(align_, align); }
  bool bold() const { return bold_; }
  void setBold(bool bold) { SceneRevision::set(bold_, bold); }

 private:
  std::string value_;
  float fontSize_ = 32.0f;
  Color color_ = Color::white();
  TextAlign align_ = TextAlign::Center;
  bool bold_ = false;
};

}  // namespace eng
