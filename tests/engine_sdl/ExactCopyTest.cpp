#include <gtest/gtest.h>

#include <vector>

#include "GlFrameTest.h"
#include "TestPictures.h"

namespace {

// A picture whose every texel differs from its neighbours, so a read half a texel off shows;
// `alpha` below 255 gives a see-through one.
std::vector<std::uint8_t> busyPicture(int w, int h, std::uint8_t alpha) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>((x * 37 + y * 11) % 256), static_cast<std::uint8_t>((x ^ y) * 9 % 256),
                               static_cast<std::uint8_t>((x + y) % 2 ? 230 : 20), alpha});
    }
  }
  return rgba;
}

// Copies of a 50 x 40 picture: at its size on whole pixels, half a pixel off (drawn on whole
// pixels all the same), a hair smaller (likewise), stretched, shrunk, turned and tinted, and a
// see-through one at its size; one canvas unit is one pixel here.
const std::vector<test_pictures::Placed> kPlaced = {
    {-200, 400, 0, 1.0f, 1.0f, {1, 1, 1, 1}},    {-100, 400.5f, 0, 1.0f, 1.0f, {1, 1, 1, 1}},
    {0, 400, 0, 0.985f, 0.985f, {1, 1, 1, 1}},   {100, 400, 0, 1.5f, 1.5f, {1, 1, 1, 1}},
    {200, 400, 0, 0.6f, 0.6f, {1, 1, 1, 1}},     {-200, 200, 30, 1.0f, 1.0f, {1, 1, 1, 1}},
    {-100, 200, 0, 1.0f, 1.0f, {1, 0.5f, 0.2f, 1}}, {0, 200, 0, 1.0f, 1.0f, {1, 1, 1, 0.6f}},
};

class ExactCopyTest : public GlFrameTest {
 protected:
  eng::Image frame(bool nearest, int& exact) {
    const auto app = makeApp();
    const auto busy = busyPicture(50, 40, 255), seeThrough = busyPicture(50, 40, 150);
    app->renderer().addSpriteRgba("card", 50, 40, busy.data());
    app->renderer().addSpriteRgba("glass", 50, 40, seeThrough.data());
    app->renderer().setNearestForExact(nearest);
    app->renderer().setKeepFrames(false);  // each grabbed frame drawn whole, not copied
    eng::SceneObject& canvas = tableCanvas(*app, busyPicture(64, 64, 255));
    test_pictures::placeCards(canvas, kPlaced, {50, 40});
    eng::SceneObject& glass = canvas.createChild("Glass");
    glass.setSprite("glass");
    glass.setSize({50, 40});
    glass.setLocalPosition({100, 200});
    const eng::Image grabbed = settledFrame(*app);
    exact = app->renderer().exactCopiesLastFrame();
    return grabbed;
  }
};

TEST_P(ExactCopyTest, NearestTexelsForExactCopiesLeaveTheFrameAsItWas) {
  int filteredExact = 0, nearestExact = 0;
  const eng::Image filtered = frame(false, filteredExact), nearest = frame(true, nearestExact);
  ASSERT_TRUE(filtered.valid());
  ASSERT_EQ(nearest.pixels.size(), filtered.pixels.size());
  EXPECT_EQ(filteredExact, 0);
  // The copies at their size, half a pixel off, a hair smaller, tinted, faded, and the
  // see-through picture.
  EXPECT_EQ(nearestExact, 6) << "exact copies were not drawn with the nearest texels";
  const Difference d = compare(filtered, nearest, 2);
  EXPECT_EQ(d.far, 0u) << "worst difference " << d.worst;
}

INSTANTIATE_TEST_SUITE_P(Drivers, ExactCopyTest, ::testing::Values("opengl", "opengles2"));

}  // namespace
