#pragma once
#include "play/StopRoutines.h"

namespace VOK::SOLITAIRE {

using PLAY::StopOwnRoutines;

}  // namespace VOK::SOLITAIRE
