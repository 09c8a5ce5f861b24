#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/FaceSprite.h"
#include "engine/math/Vec2.h"
#include "shell/PlayerOptions.h"

namespace VOK::test {

// Chooses a face set through the player's two switches for a test; both are off when the scope
// begins and again when it ends, so that no test leaves its look to the next.
class FaceLookScope {
 public:
  FaceLookScope() { Choose({}); }
  ~FaceLookScope() { Choose({}); }
  FaceLookScope(const FaceLookScope&) = delete;
  FaceLookScope& operator=(const FaceLookScope&) = delete;

  static void Choose(CORE::FaceLook look) {
    PlayerOptions::Set(PlayerOption::FourColour, look.fourColour);
    PlayerOptions::Set(PlayerOption::LargeIndices, look.largeIndex);
  }
};

// A card object as shown, by card index: its sprite and where it lies.
struct ShownCard {
  std::string sprite;
  eng::Vec2 position;
};

// Expects each card that showed a face before to show `face(index)` now, and every other sprite
// and every position to be as before; returns how many faces it compared.
inline int ExpectFacesSwapped(const std::map<int, ShownCard>& before, const std::map<int, ShownCard>& after,
                              const std::function<std::string(int)>& face) {
  EXPECT_EQ(after.size(), before.size());
  int faces = 0;
  for (const auto& [index, shown] : before) {
    const auto now = after.find(index);
    if (now == after.end()) {
      ADD_FAILURE() << "card " << index << " is gone";
      continue;
    }
    const bool wasFace = shown.sprite.rfind("face_", 0) == 0;
    faces += wasFace ? 1 : 0;
    EXPECT_EQ(now->second.sprite, wasFace ? face(index) : shown.sprite) << "card " << index;
    EXPECT_EQ(now->second.position, shown.position) << "card " << index;
  }
  return faces;
}

}  // namespace VOK::test
