#pragma once
#include <string>
#include <vector>

#include "core/FaceSprite.h"

namespace VOK::PLAY {

// The face pictures of the card pack in a face set, four per rank with the ranks from the three
// up to the two and within a rank spade, club, diamond, heart: picture 4 x rank + suit.
const std::vector<std::string>& CardFaceSprites(CORE::FaceLook look);
// Picture `picture` of the set the player's switches choose now; empty when out of range.
const std::string& CardFaceSprite(int picture);

}  // namespace VOK::PLAY
