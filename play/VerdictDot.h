#pragma once
#include "engine/scene/SceneObject.h"
#include "play/VerdictWorker.h"

namespace VOK::PLAY {

// The header dot of "still winnable?": green winnable, amber not known within the budget, red
// lost; dimmed while the question runs. Shows the dot if it was hidden.
void PaintVerdictDot(eng::SceneObject& dot, Winnable state, bool deciding);

}  // namespace VOK::PLAY
