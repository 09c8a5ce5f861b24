#pragma once
#include "engine/Engine.h"

// A table of 104 cards in ten columns, as a Spider board has them: each card a sprite with a
// highlight and a glow child, a tap button, hit testing and a drag handler, and every card kept
// moving by tweens (a new move, scale and rotation the moment the last one ends).
void buildCardTable(eng::Engine& engine);
