#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/ObjectLayout.h"

namespace eng {

// How the canvas fits the screen. Expand: the whole reference area always fits and the canvas
// grows along the longer side. MatchWidthOrHeight: a weighted blend (0 = match width,
// 1 = match height).
enum class MatchMode { Expand, MatchWidthOrHeight };

// The screen and the camera. Screen pixels have their origin at the top left and y down; the
// canvas is the reference resolution (720 x 1280 in portrait, 1280 x 720 in landscape unless set)
// scaled to the screen; world units are canvas units / 100 with y up and the origin at the centre.
class View {
 public:
  static constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

  View();

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  // Sizes below one pixel are raised to one.
  void setScreenSize(int width, int height);
  // Landscape when the screen is wider than tall; a square screen is portrait.
  Orientation orientation() const;
  float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

  Vec2 referenceResolution() const;
  // Fixes the reference resolution; until then it follows the orientation.
  void setReferenceResolution(Vec2 resolution);
  void followOrientation();
  MatchMode matchMode() const { return mode_; }
  void setMatchMode(MatchMode mode) { mode_ = mode; }
  float matchWeight() const { return weight_; }
  void setMatchWeight(float weight);

  float pixelsPerCanvasUnit() const;
  float pixelsPerWorldUnit() const { return pixelsPerCanvasUnit() * kCanvasUnitsPerWorldUnit; }
  Vec2 canvasSize() const;
  Vec2 worldSize() const { return canvasSize() / kCanvasUnitsPerWorldUnit; }

  Vec2 screenToWorld(Vec2 pixels) const;
  Vec2 worldToScreen(Vec2 world) const;

 private:
  int width_ = 720;
  int height_ = 1280;
  bool fixedReference_ = false;
  Vec2 reference_{720.0f, 1280.0f};
  MatchMode mode_ = MatchMode::Expand;
  float weight_ = 0.0f;
};

}  // namespace eng
