/*
 * Pins down the names of card face sprites: how rank, suit and look form a name, and how a
 * finished name is moved to another look. The form is face_rank_suit, then an optional _c4, then
 * an optional _big.
 */
#include "core/FaceSprite.h"

#include <gtest/gtest.h>

namespace VOK::CORE {
namespace {

// The first flag asks for _c4, which only clubs and diamonds take; the second asks for _big, which
// every suit takes.
constexpr FaceLook kPlain{false, false}, kFour{true, false}, kLarge{false, true}, kBoth{true, true};

TEST(FaceSpriteTest, NamesEachSetsFace) {
  struct Case {
    const char* rank;
    const char* suit;
    FaceLook look;
    const char* expected;
  };
  const Case cases[] = {
      {"10", "club", kPlain, "face_10_club"},        {"10", "club", kFour, "face_10_club_c4"},
      {"10", "club", kLarge, "face_10_club_big"},    {"10", "club", kBoth, "face_10_club_c4_big"},
      {"Q", "diamond", kFour, "face_Q_diamond_c4"},  {"A", "spade", kFour, "face_A_spade"},
      {"K", "heart", kBoth, "face_K_heart_big"},     {"2", "spade", kLarge, "face_2_spade_big"},
  };
  for (const Case& c : cases) EXPECT_EQ(FaceSpriteName(c.rank, c.suit, c.look), c.expected) << c.expected;
}

// Old suffixes are dropped before new ones are added, so face_10_club_c4_big becomes face_10_club
// under the plain look. A name without a known suit comes back unchanged, as face_7_star does.
TEST(FaceSpriteTest, MovesAnyFaceToAnotherSetAndLeavesOtherSprites) {
  struct Case {
    const char* sprite;
    FaceLook look;
    const char* expected;
  };
  const Case cases[] = {
      {"face_10_club", kBoth, "face_10_club_c4_big"},
      {"face_10_club_c4_big", kPlain, "face_10_club"},
      {"face_J_diamond_c4", kLarge, "face_J_diamond_big"},
      {"face_K_heart_big", kFour, "face_K_heart"},
      {"face_A_spade", kPlain, "face_A_spade"},
      {"back_2", kBoth, "back_2"},
      {"slot_foundation_club", kBoth, "slot_foundation_club"},
      {"face_", kBoth, "face_"},
      {"face_7", kBoth, "face_7"},
      {"face_7_star", kBoth, "face_7_star"},
      {"", kBoth, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FaceSpriteIn(c.sprite, c.look), c.expected) << c.sprite;
}

}  // namespace
}  // namespace VOK::CORE
