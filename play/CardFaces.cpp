#include "play/CardFaces.h"

namespace VOK::PLAY {

std::vector<std::string> CardFaceSprites() {
  constexpr const char* kRanks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  constexpr const char* kSuits[] = {"spade", "club", "diamond", "heart"};
  std::vector<std::string> names;
  for (const char* rank : kRanks)
    for (const char* suit : kSuits) names.push_back(std::string("face_") + rank + "_" + suit);
  return names;
}

}  // namespace VOK::PLAY
