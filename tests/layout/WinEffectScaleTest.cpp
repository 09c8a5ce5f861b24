/*
 * Checks the scale a win effect gets for its shape number and the screen's orientation, and that
 * Apply puts that scale on a scene object.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "layout/WinEffectScale.h"

namespace VOK {
namespace {

struct ScaleCase {
  int shape;
  float portrait;
  float landscape;
};

class WinEffectScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WinEffectScaleTest, EachShapeHasItsSizePerOrientation) {
  const ScaleCase& c = GetParam();
  EXPECT_FLOAT_EQ(WinEffectScale::Get(Resolution::Portrait, c.shape), c.portrait);
  EXPECT_FLOAT_EQ(WinEffectScale::Get(Resolution::Landscape, c.shape), c.landscape);
}

// Shapes 0 to 3 have sizes of their own; -1 and 4, just outside that range, fall back to 1.0 both
// ways.
INSTANTIATE_TEST_SUITE_P(Shapes, WinEffectScaleTest,
                         ::testing::Values(ScaleCase{0, 0.78f, 1.3f}, ScaleCase{1, 1.0f, 1.6f},
                                           ScaleCase{2, 0.65f, 1.1f}, ScaleCase{3, 0.8f, 1.1f},
                                           ScaleCase{-1, 1.0f, 1.0f}, ScaleCase{4, 1.0f, 1.0f}));

TEST(WinEffectScaleApply, ScalesTheShapeObjectUniformly) {
  eng::HeadlessDriver driver;
  eng::SceneObject& heart = driver.engine().createObject("Heart", nullptr);
  WinEffectScale::Apply(&heart, Resolution::Landscape, 1);
  EXPECT_FLOAT_EQ(heart.localScale().x, 1.6f);
  EXPECT_FLOAT_EQ(heart.localScale().y, 1.6f);
  // A null object is accepted: the check is that this call returns.
  WinEffectScale::Apply(nullptr, Resolution::Portrait, 1);
}

}  // namespace
}  // namespace VOK
