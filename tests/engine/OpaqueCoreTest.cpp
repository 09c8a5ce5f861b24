#include "engine/platform/OpaqueCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A picture whose alpha at each pixel is given by `alpha(x, y)`; the colour is irrelevant here.
eng::Image picture(int width, int height, const std::function<std::uint8_t(int, int)>& alpha) {
  eng::Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.pixels.insert(image.pixels.end(), {200, 180, 160, alpha(x, y)});
  }
  return image;
}

// A card: opaque but for rounded corners of `radius` with a soft rim, and a soft outer edge.
std::uint8_t cardAlpha(int x, int y, int w, int h, int radius) {
  const int cx = std::clamp(x, radius, w - 1 - radius), cy = std::clamp(y, radius, h - 1 - radius);
  const double d = std::hypot(x - cx, y - cy);
  if (d > radius) return 0;
  if (d > radius - 1.5) return 128;
  return x == 0 || y == 0 || x == w - 1 || y == h - 1 ? 200 : 255;
}

// Whether the point lies inside the octagon (in the picture's pixels, rows down).
bool inside(const eng::OpaqueCore& c, float x, float y) {
  if (x < c.left || x > c.right || y < c.top || y > c.bottom) return false;
  const float dl = x - c.left, dr = c.right - x, dt = y - c.top, db = c.bottom - y;
  return dl + dt >= c.cut && dr + dt >= c.cut && dl + db >= c.cut && dr + db >= c.cut;
}

// Every pixel a filtered read inside the octagon could touch (its centre within `reach` of a
// point inside, on either axis) is opaque; pixels off the picture repeat its edge.
void expectOnlyOpaqueReads(const eng::Image& image, const eng::OpaqueCore& core, float reach, const std::string& name) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] == 255) continue;
      // A transparent pixel: no point of the octagon may lie within reach of its centre.
      for (float dy = -reach; dy <= reach; dy += 0.25f) {
        for (float dx = -reach; dx <= reach; dx += 0.25f) {
          ASSERT_FALSE(inside(core, x + 0.5f + dx, y + 0.5f + dy))
              << name << ": the core reaches within " << reach << " of the see-through pixel " << x << "," << y;
        }
      }
    }
  }
}

TEST(OpaqueCoreTest, TheCoreReadsOnlyOpaquePixelsAndCoversMostOfACard) {
  struct Case {
    std::string name;
    eng::Image image;
    float leastShare;  // of the picture the core must cover
  };
  const std::vector<Case> cases = {
      {"card", picture(125, 175, [](int x, int y) { return cardAlpha(x, y, 125, 175, 10); }), 0.85f},
      {"wide card, large corners", picture(300, 120, [](int x, int y) { return cardAlpha(x, y, 300, 120, 40); }), 0.75f},
      {"small card", picture(20, 28, [](int x, int y) { return cardAlpha(x, y, 20, 28, 3); }), 0.3f},
      // A dent in one edge's middle: the rectangle stops short of it.
      {"dented edge", picture(100, 100, [](int x, int y) { return std::uint8_t(x < 12 && y > 40 && y < 60 ? 0 : 255); }), 0.7f},
      // Transparent strips far from the middle row and column.
      {"clear top rows", picture(80, 120, [](int, int y) { return std::uint8_t(y < 20 ? 0 : 255); }), 0.7f},
  };
  for (const Case& c : cases) {
    const auto core = eng::OpaqueCore::find(c.image);
    ASSERT_TRUE(core.has_value()) << c.name;
    expectOnlyOpaqueReads(c.image, *core, 2.0f, c.name);
    EXPECT_GE(core->area(), c.leastShare * c.image.width * c.image.height) << c.name;
    // Never reaching the picture's own edge, where the quad's edge lies.
    EXPECT_GE(core->left, 2.0f) << c.name;
    EXPECT_GE(core->top, 2.0f) << c.name;
    EXPECT_LE(core->right, c.image.width - 2.0f) << c.name;
    EXPECT_LE(core->bottom, c.image.height - 2.0f) << c.name;
  }
}

TEST(OpaqueCoreTest, PicturesWithoutALargeOpaqueMiddleHaveNone) {
  struct Case {
    std::string name;
    eng::Image image;
  };
  const std::vector<Case> cases = {
      {"ring", picture(100, 100, [](int x, int y) { return std::uint8_t(std::hypot(x - 50, y - 50) < 30 ? 0 : 255); })},
      {"see-through", picture(50, 50, [](int, int) { return std::uint8_t{254}; })},
      {"small blob", picture(100, 100, [](int x, int y) { return std::uint8_t(std::abs(x - 50) < 15 && std::abs(y - 50) < 15 ? 255 : 0); })},
      // Too thin to keep the margin on both sides.
      {"thin bar", picture(100, 5, [](int, int) { return std::uint8_t{255}; })},
      {"empty", eng::Image{}},
  };
  for (const Case& c : cases) EXPECT_FALSE(eng::OpaqueCore::find(c.image).has_value()) << c.name;
}

TEST(OpaqueCoreTest, AnOpaquePicturesCoreIsItsRectangleInsetAndTheOutlineFollowsIt) {
  EXPECT_FALSE(eng::OpaqueCore::inset(5, 100).has_value()) << "no room for the margin";
  ASSERT_TRUE(eng::OpaqueCore::inset(200, 100).has_value());
  const eng::OpaqueCore whole = *eng::OpaqueCore::inset(200, 100);
  const eng::Image opaque = picture(200, 100, [](int, int) { return std::uint8_t{255}; });
  const auto found = eng::OpaqueCore::find(opaque);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->left, whole.left);
  EXPECT_EQ(found->right, whole.right);
  EXPECT_EQ(found->cut, 0.0f);
  EXPECT_NEAR(whole.area(), (200 - 2 * whole.left) * (100 - 2 * whole.top), 1e-3);
  // The outline runs clockwise (rows down) along the octagon, as fractions of the picture.
  const eng::OpaqueCore cut{10, 20, 90, 60, 5};
  const auto o = cut.outline(100, 80);
  const eng::Vec2 expected[8] = {{0.15f, 0.25f}, {0.85f, 0.25f}, {0.9f, 0.3125f}, {0.9f, 0.6875f},
                                 {0.85f, 0.75f}, {0.15f, 0.75f}, {0.1f, 0.6875f}, {0.1f, 0.3125f}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(o[i].x, expected[i].x, 1e-6) << i;
    EXPECT_NEAR(o[i].y, expected[i].y, 1e-6) << i;
  }
}

}  // namespace
