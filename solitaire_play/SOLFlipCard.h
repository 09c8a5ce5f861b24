#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::SOLITAIRE {

// The turn-over animation of a card: it starts with its back to the viewer, swells a little and
// turns to face the viewer. The caller sets the face picture.
class SOLFlipCard : public eng::Component {
 public:
  void Flip(eng::SceneObject* obj, float delay = 0.0f, float time = 0.0f);
  static eng::Routine _FlipAfter(SOLFlipCard* self, eng::ObjectRef obj, float delay, float time);

 protected:
  void onDisable() override;
};

}  // namespace VOK::SOLITAIRE
