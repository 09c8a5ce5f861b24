/*
 * Holds the screen size and the canvas fit, and converts points between screen pixels and world
 * units. Canvas size and both conversions derive from pixelsPerCanvasUnit(), which is worked out
 * anew on each call, so a changed setting needs no refresh.
 */
#include "engine/view/View.h"

#include <algorithm>
#include <cmath>

namespace eng {

View::View() = default;

void View::setScreenSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

Orientation View::orientation() const {
  return width_ > height_ ? Orientation::Landscape : Orientation::Portrait;
}

Vec2 View::referenceResolution() const {
  if (fixedReference_) return reference_;
  return orientation() == Orientation::Landscape ? Vec2{1280.0f, 720.0f} : Vec2{720.0f, 1280.0f};
}

void View::setReferenceResolution(Vec2 resolution) {
  // A resolution below one unit on either side is ignored and the previous choice stays.
  if (resolution.x < 1.0f || resolution.y < 1.0f) return;
  reference_ = resolution;
  fixedReference_ = true;
}

void View::followOrientation() { fixedReference_ = false; }

void View::setMatchWeight(float weight) {
  weight_ = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

float View::pixelsPerCanvasUnit() const {
  const Vec2 ref = referenceResolution();
  const float byWidth = static_cast<float>(width_) / ref.x;
  const float byHeight = static_cast<float>(height_) / ref.y;
  // The smaller ratio keeps the whole reference area on screen.
  if (mode_ == MatchMode::Expand) return std::min(byWidth, byHeight);
  // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at weight 0.5 give 1,
  // where a plain average gives 1.25.
  const float logScale = std::log2(byWidth) * (1.0f - weight_) + std::log2(byHeight) * weight_;
  return std::exp2(logScale);
}

Vec2 View::canvasSize() const {
  const float scale = pixelsPerCanvasUnit();
  return {static_cast<float>(width_) / scale, static_cast<float>(height_) / scale};
}

Vec2 View::screenToWorld(Vec2 pixels) const {
  const float ppu = pixelsPerWorldUnit();
  // On a 720 x 1280 screen with default settings ppu is 100, so the top right pixel corner (720,
  // 0) becomes (3.6, 6.4).
  return {(pixels.x - width_ * 0.5f) / ppu, (height_ * 0.5f - pixels.y) / ppu};
}

Vec2 View::worldToScreen(Vec2 world) const {
  const float ppu = pixelsPerWorldUnit();
  return {world.x * ppu + width_ * 0.5f, height_ * 0.5f - world.y * ppu};
}

}  // namespace eng
