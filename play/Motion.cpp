/*
 * Holds no state: the answer comes straight from the player's options.
 */
#include "play/Motion.h"

#include "shell/PlayerOptions.h"

namespace VOK::PLAY {

bool Motion::Reduced() { return PlayerOptions::Get(PlayerOption::ReducedMotion); }

}  // namespace VOK::PLAY
