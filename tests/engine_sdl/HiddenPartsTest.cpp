#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/FillBar.h"
#include "GlFrameTest.h"
#include "TestPictures.h"

namespace {

using test_pictures::Placed;

// Overlapping cards: turned, scaled, mirrored, tinted, half-transparent (which hide nothing),
// cut by the screen's edge, a pile of the same card at nearly one place, and an upright one at
// the picture's own size.
const std::vector<Placed> kOverlappingCards = {
    {-200, 380, 15, 1.0f, 1.0f, {1, 1, 1, 1}},   {-120, 340, -30, 0.8f, 0.8f, {1, 1, 1, 1}},
    {-60, 300, 45, 1.2f, 1.2f, {1, 1, 1, 1}},    {0, 0, 90, 1.0f, 1.0f, {1, 0.5f, 0.5f, 1}},
    {40, 30, 170, 1.1f, 0.9f, {1, 1, 1, 0.5f}},  {60, 60, -75, 1.0f, 1.0f, {1, 1, 1, 1}},
    {90, 10, 200, -1.0f, 1.0f, {1, 1, 1, 1}},    {-240, -420, 300, 0.6f, 0.6f, {0.5f, 1, 1, 0.8f}},
    {-200, -400, 5, 1.0f, 1.0f, {1, 1, 1, 1}},   {350, -600, 33, 1.0f, 1.0f, {1, 1, 1, 1}},
    {200, -200, 3, 1.0f, 1.0f, {1, 1, 1, 1}},    {203, -202, 2, 1.0f, 1.0f, {1, 1, 1, 1}},
    {206, -204, 1, 1.0f, 1.0f, {1, 1, 1, 1}},    {209, -206, 0, 1.0f, 1.0f, {1, 1, 1, 1}},
    {-250, 100, 0, 1.0f, 1.0f, {1, 1, 1, 1}},    {-230, 90, 0, 1.0f, 1.0f, {0.2f, 0.2f, 0.2f, 0.4f}},
};

class HiddenPartsTest : public GlFrameTest {
 protected:
  // The same frame with hidden parts skipped or not; `marks` gets how many draws hid parts of
  // earlier ones.
  eng::Image frame(bool skip, int& marks) {
    const auto app = makeApp();
    EXPECT_TRUE(app->renderer().skipsHidden()) << "no depth buffer under " << GetParam();
    const auto card = test_pictures::cardPicture(160, 224, true);
    app->renderer().addSpriteRgba("card", 160, 224, card.data());
    std::vector<std::uint8_t> table;
    for (int i = 0; i < 64 * 64; ++i) {
      table.insert(table.end(), {static_cast<std::uint8_t>(40 + i % 64), 90, static_cast<std::uint8_t>(60 + i / 64), 255});
    }
    eng::SceneObject& canvas = tableCanvas(*app, table);
    app->renderer().setSkipHidden(skip);
    app->renderer().setKeepFrames(false);  // each grabbed frame drawn whole, not copied
    // A text under a card and one over it.
    for (float y : {-380.0f, 420.0f}) {
      eng::SceneObject& label = canvas.createChild("Label");
      label.setSize({400, 60});
      label.setLocalPosition({-200, y});
      eng::Text& text = label.addText();
      text.setValue("HIDDEN 123");
      text.setFontSize(48.0f);
      text.setColor({1, 1, 0.6f, 1});
    }
    test_pictures::placeCards(canvas, kOverlappingCards);
    // A card shortened by a fill bar shows only part of its picture, so hides only that part.
    eng::SceneObject& bar = canvas.createChild("Bar");
    bar.setSprite("card");
    bar.setSize({160, 224});
    bar.setLocalPosition({150, 400});
    bar.addFillBar().setAmount(0.3f);
    const eng::Image grabbed = settledFrame(*app);
    marks = app->renderer().marksLastFrame();
    return grabbed;
  }
};

TEST_P(HiddenPartsTest, SkippingHiddenPartsLeavesTheFrameAsItWas) {
  int wholeMarks = 0, skippedMarks = 0;
  const eng::Image whole = frame(false, wholeMarks), skipped = frame(true, skippedMarks);
  ASSERT_TRUE(whole.valid());
  ASSERT_EQ(skipped.width, whole.width);
  ASSERT_EQ(skipped.height, whole.height);
  EXPECT_EQ(wholeMarks, 0);
  // Most opaque cards lie over the table or another card; the half-transparent ones hide nothing.
  EXPECT_GE(skippedMarks, 12) << "hidden parts were not skipped";
  std::size_t tableOnly = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); i += 4) tableOnly += whole.pixels[i + 1] == 90;
  const double pixels = static_cast<double>(whole.pixels.size() / 4);
  // Cards cover a good part of the screen, so this compares more than two tables.
  EXPECT_LT(tableOnly / pixels, 0.85);
  // Not one pixel of an edge or a see-through corner may show something else.
  const Difference d = compare(whole, skipped, 2);
  EXPECT_EQ(d.far, 0u) << d.differing << " pixels differ, at worst by " << d.worst;
  EXPECT_LT(d.differing / pixels, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Drivers, HiddenPartsTest, ::testing::Values("opengl", "opengles2"));

}  // namespace
