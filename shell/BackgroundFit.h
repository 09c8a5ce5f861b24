#pragma once
#include "engine/scene/Component.h"

namespace VOK {

// Keeps a full-screen picture covering its parent (the canvas) at the picture's own aspect, so a
// background is never stretched and never leaves a border, whatever the window's shape.
class BackgroundFit : public eng::Component {
 protected:
  void update() override;
};

}  // namespace VOK
