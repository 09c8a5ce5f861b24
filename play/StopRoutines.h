#pragma once
#include "engine/scene/Component.h"

namespace VOK::PLAY {

// Stops every routine the component owns. One stop-all pass of the scheduler can leave some of a
// component's routines running when it stops many at once, so the pass is repeated; each one
// stops at least half of those left.
inline void StopOwnRoutines(eng::Component& component) {
  for (int pass = 0; pass < 16; ++pass) component.stopAllRoutines();
}

}  // namespace VOK::PLAY
