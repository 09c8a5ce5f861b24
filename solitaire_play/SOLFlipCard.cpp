/*
 * Runs each flip as a routine on this component: wait, turn and swell through tweens, then settle
 * at zero rotation, with onDisable stopping the routines.
 */
#include "solitaire_play/SOLFlipCard.h"

#include "engine/Engine.h"
#include "play/Motion.h"
#include "solitaire_play/SOLStopRoutines.h"
#include "engine/routine/Wait.h"

namespace VOK::SOLITAIRE {

void SOLFlipCard::Flip(eng::SceneObject* obj, float delay, float time) {
  if (obj) startRoutine(_FlipAfter(this, obj->ref(), delay, time));
}

// The card is held by reference and looked up again after each wait, as it may be gone by then.
eng::Routine SOLFlipCard::_FlipAfter(SOLFlipCard* self, eng::ObjectRef ref, float delay, float time) {
  if (delay > 0.0f) co_await eng::waitSeconds(delay);
  eng::SceneObject* obj = ref.get();
  if (!obj) co_return;
  time = PLAY::Motion::Card(time);
  eng::TweenManager& tweens = self->engine().tweens();
  const eng::Vec2 scale = obj->localScale();
  obj->setLocalRotation({0.0f, 180.0f, 0.0f});
  // With time at 0.4, the card grows to 1.2 times its scale in 0.2 and shrinks back in 0.2, while
  // the turn takes the whole 0.4.
  tweens.scale(*obj, scale * 1.2f, time * 0.5f).onComplete([obj, scale, time, &tweens] {
    tweens.scale(*obj, scale, time * 0.5f);
  });
  tweens.rotate(*obj, {0.0f, 0.0f, 0.0f}, time);
  if (time > 0.0f) co_await eng::waitSeconds(time);
  if (eng::SceneObject* done = ref.get()) done->setLocalRotation({0.0f, 0.0f, 0.0f});
}

void SOLFlipCard::onDisable() {
  StopOwnRoutines(*this);
}

}  // namespace VOK::SOLITAIRE
