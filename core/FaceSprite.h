#pragma once
#include <string>
#include <string_view>

namespace VOK::CORE {

// Which set of card faces the screens show. The four-colour set inks clubs and diamonds in
// colours of their own (spades and hearts keep theirs, so they share the plain pictures); the
// large-index set draws a corner index that fits the narrowest strip a covered card shows.
struct FaceLook {
  bool fourColour = false;
  bool largeIndex = false;
  bool operator==(const FaceLook&) const = default;
};

// The large index's band (rank and suit side by side) as a share of the face's height from its
// top edge: a covered card whose visible strip is at least this tall shows its whole index.
inline constexpr double kLargeIndexBand = 3.0 / 14.0;
// Its left strip (the rank above a second suit) as a share of the face's width from its left
// edge: a card fanned to the side shows its whole index when this much of it is uncovered.
inline constexpr double kLargeIndexStrip = 0.34;
// The large-index set's compact index (rank and suit side by side) in the top right corner, as a
// share of the face's height from its top edge and of its width from its left edge: a card of a
// column squeezed tighter than the large band still shows it whole when this much is uncovered.
inline constexpr double kCompactIndexBand = 0.12;
inline constexpr double kCompactIndexLeft = 0.68;

// "face_<rank>_<suit>", then "_c4" for a club or diamond of the four-colour set, then "_big" for
// the large-index set: "face_10_club_c4_big". Art and screens both name faces through this.
inline std::string FaceSpriteName(std::string_view rank, std::string_view suit, FaceLook look) {
  std::string name = "face_";
  name.append(rank).append("_").append(suit);
  if (look.fourColour && (suit == "club" || suit == "diamond")) name += "_c4";
  if (look.largeIndex) name += "_big";
  return name;
}

// The same card's face in another set; a sprite that is no card face comes back unchanged.
inline std::string FaceSpriteIn(std::string_view sprite, FaceLook look) {
  constexpr std::string_view kPrefix = "face_";
  if (sprite.substr(0, kPrefix.size()) != kPrefix) return std::string(sprite);
  std::string_view rest = sprite.substr(kPrefix.size());
  const std::size_t cut = rest.find('_');
  if (cut == std::string_view::npos) return std::string(sprite);
  const std::string_view rank = rest.substr(0, cut);
  std::string_view suit = rest.substr(cut + 1);
  suit = suit.substr(0, suit.find('_'));
  for (std::string_view known : {"spade", "club", "diamond", "heart"})
    if (suit == known) return FaceSpriteName(rank, suit, look);
  return std::string(sprite);
}

}  // namespace VOK::CORE
