#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRenderer.h"
#include "TestPictures.h"

namespace {

using test_pictures::cardPicture;
using test_pictures::Placed;

// Turned, scaled, mirrored, tinted and half-transparent copies over an opaque background,
// some overlapping, some reaching over the screen's edge.
const std::vector<Placed> kTurnedCards = {
    {-240, 420, 15, 1.0f, 1.0f, {1, 1, 1, 1}},      {0, 420, -30, 0.8f, 0.8f, {1, 1, 1, 1}},
    {240, 420, 45, 1.2f, 1.2f, {1, 1, 1, 1}},       {-240, 0, 90, 1.0f, 1.0f, {1, 0.5f, 0.5f, 1}},
    {0, 0, 170, 1.1f, 0.9f, {1, 1, 1, 0.5f}},       {60, 60, -75, 1.0f, 1.0f, {1, 1, 1, 1}},
    {240, 0, 200, -1.0f, 1.0f, {1, 1, 1, 1}},       {-240, -420, 300, 0.6f, 0.6f, {0.5f, 1, 1, 0.8f}},
    {0, -420, 5, 1.0f, 1.0f, {1, 1, 1, 1}},         {350, -600, 33, 1.0f, 1.0f, {1, 1, 1, 1}},
    // Upright: at the picture's own size, scaled, tinted, faded, and cut by the screen's edge.
    {-250, 200, 0, 1.0f, 1.0f, {1, 1, 1, 1}},       {250, 200, 0, 0.7f, 0.7f, {1, 1, 1, 1}},
    {-250, -200, 0, 1.3f, 0.9f, {0.2f, 0.2f, 0.2f, 0.4f}}, {250, -200, 0, 0.9f, 0.9f, {1, 0.8f, 0.6f, 0.7f}},
    {-330, -560, 0, 1.0f, 1.0f, {1, 1, 1, 1}},      {340, 600, 0, 1.15f, 1.15f, {1, 1, 1, 1}},
};

class TurnedSpriteTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  eng::Image frame(bool direct) {
    eng::sdl::SdlConfig config;
    config.vsync = false;
    eng::sdl::SdlApp app(config);
    EXPECT_TRUE(app.ok());
    const auto card = cardPicture(160, 224);
    app.renderer().addSpriteRgba("card", 160, 224, card.data());
    std::vector<std::uint8_t> grey;
    for (int i = 0; i < 16; ++i) grey.insert(grey.end(), {90, 90, 90, 255});
    app.renderer().addSpriteRgba("table", 4, 4, grey.data());
    app.renderer().setDrawDirectly(direct);
    eng::Engine& engine = app.engine();
    eng::SceneObject& canvas = engine.createObject("Canvas");
    canvas.setCanvas(true);
    eng::SceneObject& table = canvas.createChild("Table");
    table.setSprite("table");
    table.setSize({720, 1280});
    test_pictures::placeCards(canvas, kTurnedCards);
    // Upright draws use copies at the drawn size from their second steady frame on.
    for (int i = 0; i < 3; ++i) app.step(1.0f / 60.0f);
    auto grabbed = app.grabFrame();
    EXPECT_TRUE(grabbed.has_value());
    return grabbed ? *grabbed : eng::Image{};
  }
};

TEST_F(TurnedSpriteTest, DrawnDirectlyTheFrameMatchesSdlsOwnWithinASmallTolerance) {
  const eng::Image sdl = frame(false), direct = frame(true);
  ASSERT_TRUE(sdl.valid());
  ASSERT_EQ(direct.width, sdl.width);
  ASSERT_EQ(direct.height, sdl.height);
  std::size_t far = 0, differing = 0, card = 0;
  double total = 0;
  for (std::size_t i = 0; i < sdl.pixels.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      const int d = std::abs(int{sdl.pixels[i + c]} - int{direct.pixels[i + c]});
      total += d;
      worst = std::max(worst, d);
    }
    if (worst > 0) ++differing;
    if (worst > 48) ++far;  // an edge pixel sampled on the other side of it
    if (direct.pixels[i] != 90 || direct.pixels[i + 1] != 90) ++card;
  }
  const double pixels = static_cast<double>(sdl.pixels.size() / 4);
  // The cards cover a good part of the screen, so the comparison is not of two empty tables.
  EXPECT_GT(card / pixels, 0.25);
  EXPECT_LT(total / (pixels * 3), 2.0) << "mean difference per channel";
  EXPECT_LT(far / pixels, 0.01) << "share of pixels far apart";
  EXPECT_GT(differing, 0u) << "the direct path was not taken";
}

}  // namespace
