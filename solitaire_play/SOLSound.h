#pragma once
#include "play/PlaySound.h"

namespace VOK::SOLITAIRE {

using PLAY::PlayEffect;

}  // namespace VOK::SOLITAIRE
