/*
 * Loads the menu at four screen sizes and checks by rectangles that the promotion button and the
 * popups fit. The size and the promoted game are set before the menu opens, so the scene is laid
 * out with both already in place.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "tests/promotion/PromotionScene.h"

namespace cardolia_test {
namespace {

struct ScreenCase {
  const char* name;
  int width;
  int height;
  const char* games;  // the game choices shown in that orientation
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside ScreenCase;
// failures then print the case name and not raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// Touching edges do not count: with a from 0 to 10 and b starting at 10, the test 10 < 10 fails.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class PromotionLayoutTest : public PromotionScene, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // World coordinates have their origin at the screen centre. In a view 10 units wide the limits
  // are -5 and 5, so a rectangle at x 3 fits with width 2 but not with width 3.
  bool OnScreen(const eng::SceneObject& object) {
    const eng::Vec2 half = driver.engine().view().worldSize() * 0.5f;
    const eng::Rect r = object.worldRect();
    return r.x >= -half.x && r.y >= -half.y && r.x + r.width <= half.x && r.y + r.height <= half.y;
  }
};

TEST_P(PromotionLayoutTest, TheButtonAndBothPopupsFitOnScreenClearOfTheMenu) {
  driver.resize(GetParam().width, GetParam().height);
  Promote({{"Alpha"}});
  OpenMenu();
  eng::SceneObject& button = Find("Canvas/Promotion/Button");
  ASSERT_TRUE(button.activeInHierarchy());
  EXPECT_TRUE(OnScreen(button));
  const std::string games = GetParam().games;
  for (const std::string& other : {games + "/Klondike", games + "/Spider", std::string("Canvas/Logo"),
                                   std::string("Canvas/ButtonStrip")}) {
    EXPECT_FALSE(Overlap(button.worldRect(), Find(other).worldRect())) << other;
  }
  Tap("Canvas/Promotion/Button");
  Tap("Canvas/ButtonStrip/MoreGames");
  driver.advance(0.5);
  EXPECT_TRUE(OnScreen(Find("Canvas/PromotePopup/Window/Panel")));
  EXPECT_TRUE(OnScreen(Find("Canvas/MoreGamePopup/Window/Panel")));
}

// The last argument turns the case name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, PromotionLayoutTest,
                         ::testing::Values(ScreenCase{"Portrait", 720, 1280, "Canvas/Games/Portrait"},
                                           ScreenCase{"Landscape", 1280, 720, "Canvas/Games/Landscape"},
                                           ScreenCase{"TallPhone", 1080, 2400, "Canvas/Games/Portrait"},
                                           ScreenCase{"WideTablet", 2048, 1536, "Canvas/Games/Landscape"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardolia_test
