#pragma once
#include <string>
#include <vector>

namespace VOK::PLAY {

// The face pictures of the card pack, four per rank with the ranks from the three up to the two
// and within a rank spade, club, diamond, heart: picture 4 x rank + suit.
std::vector<std::string> CardFaceSprites();

}  // namespace VOK::PLAY
