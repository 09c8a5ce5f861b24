/*
 * Builds the sprite names of a 52-card pack for four looks on first use and hands out references
 * to them. A lookup by picture asks for the current look on each call, so a switched look takes
 * effect at the next one.
 */
#include "play/CardFaces.h"

#include <array>

#include "shell/FaceSetSwitch.h"

namespace VOK::PLAY {
namespace {

std::vector<std::string> Names(CORE::FaceLook look) {
  constexpr const char* kRanks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  constexpr const char* kSuits[] = {"spade", "club", "diamond", "heart"};
  std::vector<std::string> names;
  for (const char* rank : kRanks)
    for (const char* suit : kSuits) names.push_back(CORE::FaceSpriteName(rank, suit, look));
  return names;
}

}  // namespace

const std::vector<std::string>& CardFaceSprites(CORE::FaceLook look) {
  static const std::array<std::vector<std::string>, 4> kSets = {
      Names({false, false}), Names({false, true}), Names({true, false}), Names({true, true})};
  // Must follow the order of the sets above: four colours without the large index give 2 + 0, the
  // third set.
  return kSets[(look.fourColour ? 2 : 0) + (look.largeIndex ? 1 : 0)];
}

const std::string& CardFaceSprite(int picture) {
  static const std::string kNone;
  const std::vector<std::string>& names = CardFaceSprites(FaceSetSwitch::Current());
  return picture >= 0 && picture < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(picture)] : kNone;
}

}  // namespace VOK::PLAY
