#pragma once
#include <string>

#include "engine/math/Color.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

// A text label drawn in its object's rectangle, at the object's draw order, above its sprite.
// The font size is in the object's local units.
class Text {
 public:
  const std::string& value() const { return value_; }
  void setValue(std::string value) { value_ = std::move(value); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size > 0.0f ? size : 1.0f; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  TextAlign align() const { return align_; }
  void setAlign(TextAlign align) { align_ = align; }
  bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }

 private:
  std::string value_;
  float fontSize_ = 32.0f;
  Color color_ = Color::white();
  TextAlign align_ = TextAlign::Center;
  bool bold_ = false;
};

}  // namespace eng
