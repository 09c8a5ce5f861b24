#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Rect.h"
#include "shell/PlayerOptions.h"

namespace VOK::PLAY::test {

// What the two boards' layout tests share: the screen shapes they are laid out on, whether two
// rectangles overlap and whether one lies wholly on the screen.
struct Screen {
  const char* name;
  int width, height;
};
inline const Screen kScreens[] = {{"portrait", 720, 1280}, {"landscape", 1280, 720}, {"phone", 540, 960}, {"wide", 1600, 720}};

// A screen shape and the side the stock is asked for.
struct LayoutCase {
  Screen screen;
  bool leftHanded;
};

inline std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  for (const Screen& s : kScreens)
    for (bool left : {false, true}) cases.push_back({s, left});
  return cases;
}

inline std::string LayoutCaseName(const LayoutCase& c) { return std::string(c.screen.name) + (c.leftHanded ? "Left" : "Right"); }

inline bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The rectangle lies inside the screen shown (world units, origin at the screen's centre).
inline bool OnScreen(const eng::Engine& engine, const eng::Rect& r) {
  const eng::Vec2 half = engine.view().worldSize() * 0.5f;
  const eng::Rect screen{-half.x, -half.y, 2.0f * half.x, 2.0f * half.y};
  return screen.contains(r.min()) && screen.contains(r.max());
}

// The player's comfort options as every test finds them: off.
inline void ResetComfortOptions() {
  for (PlayerOption option : {PlayerOption::LeftHanded, PlayerOption::ReducedMotion, PlayerOption::FourColour,
                              PlayerOption::LargeIndices})
    PlayerOptions::Set(option, false);
}

}  // namespace VOK::PLAY::test
