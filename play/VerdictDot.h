#pragma once
#include <string>

#include "engine/scene/SceneObject.h"
#include "play/WinnabilityTracker.h"

namespace VOK::PLAY {

// The header dot of "still winnable?": green winnable, amber not known within the budget, red
// lost; dimmed while the question runs. Shows the dot if it was hidden.
void PaintVerdictDot(eng::SceneObject& dot, Winnable state, bool deciding);

// What a dot shows, by name: "hidden", "deciding", "winnable", "unknown" or "lost".
std::string VerdictDotState(const eng::SceneObject* dot, const WinnabilityTracker& tracker);

}  // namespace VOK::PLAY
