#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRenderer.h"

// Frames drawn by an OpenGL driver (the test's parameter: "opengl" or "opengles2") on SDL's
// offscreen driver, in a 720 x 1280 window where one canvas unit is one pixel.
class GlFrameTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  std::unique_ptr<eng::sdl::SdlApp> makeApp() const {
    eng::sdl::SdlConfig config;
    config.vsync = false;
    config.renderDriver = GetParam();
    auto app = std::make_unique<eng::sdl::SdlApp>(config);
    EXPECT_TRUE(app->ok());
    return app;
  }

  // A canvas whose first child is the sprite "table" (made from `table`, 64 x 64) over the
  // whole screen.
  static eng::SceneObject& tableCanvas(eng::sdl::SdlApp& app, const std::vector<std::uint8_t>& table) {
    app.renderer().addSpriteRgba("table", 64, 64, table.data());
    eng::SceneObject& canvas = app.engine().createObject("Canvas");
    canvas.setCanvas(true);
    eng::SceneObject& felt = canvas.createChild("Table");
    felt.setSprite("table");
    felt.setSize({720, 1280});
    return canvas;
  }

  // The frame after a few steps (upright draws settle from their second steady frame).
  static eng::Image settledFrame(eng::sdl::SdlApp& app) {
    for (int i = 0; i < 3; ++i) app.step(1.0f / 60.0f);
    auto grabbed = app.grabFrame();
    EXPECT_TRUE(grabbed.has_value());
    return grabbed ? *grabbed : eng::Image{};
  }

  struct Difference {
    std::size_t differing = 0;  // pixels with any channel apart
    std::size_t far = 0;        // pixels with a channel more than the tolerance apart
    int worst = 0;
  };
  static Difference compare(const eng::Image& a, const eng::Image& b, int tolerance) {
    Difference d;
    for (std::size_t i = 0; i + 3 < a.pixels.size() && i + 3 < b.pixels.size(); i += 4) {
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int{a.pixels[i + c]} - int{b.pixels[i + c]}));
      d.worst = std::max(d.worst, most);
      if (most > 0) ++d.differing;
      if (most > tolerance) ++d.far;
    }
    return d;
  }
};
