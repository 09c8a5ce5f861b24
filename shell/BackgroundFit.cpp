/*
 * Sizes the picture again on each update, so a change of parent size or sprite needs no event.
 */
#include "shell/BackgroundFit.h"

#include <algorithm>

#include "engine/Engine.h"

namespace VOK {

void BackgroundFit::update() {
  eng::SceneObject& picture = object();
  const eng::SceneObject* parent = picture.parent();
  const eng::Vec2 area = parent ? parent->size() : engine().view().canvasSize();
  eng::Vec2 pixels{1.0f, 1.0f};
  // The 1 x 1 fallback keeps the divisions below away from zero.
  if (auto size = engine().renderer().spriteSize(picture.sprite()); size && size->x > 0 && size->y > 0) pixels = *size;
  // The larger ratio covers both axes: a 1000 x 500 picture in a 720 x 1280 area scales by
  // max(0.72, 2.56) to 2560 x 1280.
  const float scale = std::max(area.x / pixels.x, area.y / pixels.y);
  picture.setSize({pixels.x * scale, pixels.y * scale});
}

}  // namespace VOK
