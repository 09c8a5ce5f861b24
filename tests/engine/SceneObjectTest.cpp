/*
 * Checks the scene tree: how placement, draw order and active state pass from parent to child, how
 * objects are found, and when destroyed ones go away. Positions are set in the parent's space and
 * read back in world space, so most expected values are small sums that can be done by hand.
 * Everything is read straight after the change, without a frame; only the removal of destroyed
 * objects needs a driver step.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"

namespace {

using eng::Vec2;
using eng::Vec3;

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class SceneObjectTest : public ::testing::Test {
 protected:
  eng::HeadlessDriver driver;
  // Refers into the driver, so the driver must be declared first.
  eng::Engine& engine = driver.engine();
};

TEST_F(SceneObjectTest, WorldPositionComposesParentPlacement) {
  struct Case {
    Vec2 parentPosition;
    Vec2 parentScale;
    float parentTurn;
    Vec2 childLocal;
    Vec2 expectedWorld;
  };
  // The child's position is scaled, then turned, then moved by the parent. In the second case this
  // gives 1 + 2 * 1 = 3 and 1 + 2 * 2 = 5; in the third, a turn of 90 degrees takes +x to +y.
  const Case cases[] = {
      {{0, 0}, {1, 1}, 0, {1, 2}, {1, 2}},
      {{1, 1}, {2, 2}, 0, {1, 2}, {3, 5}},
      {{0, 0}, {1, 1}, 90, {1, 0}, {0, 1}},
      {{2, 0}, {0.01f, 0.01f}, 0, {0, -100}, {2, -1}},
  };
  for (const Case& c : cases) {
    eng::SceneObject& parent = engine.createObject("parent");
    parent.setLocalPosition(c.parentPosition);
    parent.setLocalScale(c.parentScale);
    parent.setLocalRotation({0, 0, c.parentTurn});
    eng::SceneObject& child = parent.createChild("child");
    child.setLocalPosition(c.childLocal);
    expectNear(child.worldPosition(), c.expectedWorld);
    // Needs the inverse of the parent's placement, so reading the position back checks both
    // directions.
    child.setWorldPosition({7, -3});
    expectNear(child.worldPosition(), {7, -3});
  }
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
  eng::SceneObject& a = engine.createObject("a");
  a.setLocalPosition({1, 1});
  eng::SceneObject& b = engine.createObject("b");
  b.setLocalPosition({-2, 3});
  b.setLocalScale(0.5f);
  eng::SceneObject& card = a.createChild("card");
  card.setLocalPosition({1, 0});

  // The card is at world (2, 1) with scale 1. To keep that under a parent of scale 0.5, its local
  // scale has to become 2.
  card.setParent(&b, true);
  EXPECT_EQ(card.parent(), &b);
  expectNear(card.worldPosition(), {2, 1});
  expectNear(card.worldScale(), {1, 1});

  // Without keeping the world placement, the local numbers found under b are carried over
  // unchanged and the card moves in the world.
  card.setParent(&a, false);
  expectNear(card.localPosition(), {8, -4});  // (2 - -2) / 0.5, (1 - 3) / 0.5
  card.setParent(nullptr);
  EXPECT_EQ(card.parent(), nullptr);
  EXPECT_EQ(engine.find("card"), &card);
}

TEST_F(SceneObjectTest, ParentingUnderItsOwnSubtreeIsRefused) {
  eng::SceneObject& a = engine.createObject("a");
  eng::SceneObject& b = a.createChild("b");
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(SceneObjectTest, DrawOrderIsInheritedUnlessOwn) {
  eng::SceneObject& column = engine.createObject("column");
  column.setDrawOrder(530);
  eng::SceneObject& card = column.createChild("card");
  eng::SceneObject& glow = card.createChild("glow");
  EXPECT_EQ(card.drawOrder(), 530);
  card.setDrawOrder(550);
  EXPECT_EQ(glow.drawOrder(), 550);
  // A child may have an order below its parent's; the two are not forced into sequence.
  glow.setDrawOrder(549);
  EXPECT_EQ(glow.drawOrder(), 549);
  // Giving up its own order makes the card follow the column again, back to 530.
  card.setOwnDrawOrder(false);
  EXPECT_EQ(card.drawOrder(), 530);
}

TEST_F(SceneObjectTest, FindWalksPathsAndSkipsDestroyedObjects) {
  eng::SceneObject& board = engine.createObject("Board");
  eng::SceneObject& column = board.createChild("Column 1");
  eng::SceneObject& card = column.createChild("Card");
  EXPECT_EQ(engine.find("Board/Column 1/Card"), &card);
  EXPECT_EQ(board.find("Column 1/Card"), &card);
  EXPECT_EQ(engine.find("Board/Nope"), nullptr);
  EXPECT_EQ(engine.findByName("Card"), &card);
  // Searches miss the object from this call on, although it stays in memory until the end of the
  // frame.
  card.destroy();
  EXPECT_EQ(engine.find("Board/Column 1/Card"), nullptr);
  EXPECT_EQ(engine.findByName("Card"), nullptr);
}

TEST_F(SceneObjectTest, AnObjectRefNoticesTheDestructionAtTheEndOfTheFrame) {
  eng::SceneObject& parent = engine.createObject("parent");
  eng::ObjectRef child = parent.createChild("child").ref();
  // Destroying the parent marks its children at once, so a held reference can still be asked
  // whether its object is going away.
  parent.destroy();
  ASSERT_NE(child.get(), nullptr);  // still there until the sweep
  EXPECT_TRUE(child.get()->destroyed());
  driver.step(0.016f);
  EXPECT_EQ(child.get(), nullptr);
}

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsTheParents) {
  eng::SceneObject& panel = engine.createObject("panel");
  eng::SceneObject& button = panel.createChild("button");
  panel.setActive(false);
  EXPECT_TRUE(button.activeSelf());
  EXPECT_FALSE(button.activeInHierarchy());
  panel.setActive(true);
  EXPECT_TRUE(button.activeInHierarchy());
}

TEST_F(SceneObjectTest, CanvasAnchorsAndStretchFollowTheScreen) {
  eng::SceneObject& canvas = engine.createObject("Canvas");
  canvas.setCanvas(true);
  eng::SceneObject& panel = canvas.createChild("BottomPanel");
  panel.setAnchor({0.5f, 0.0f});
  panel.setLocalPosition({0, 60});
  eng::SceneObject& fill = canvas.createChild("Background");
  fill.setStretch(true);

  struct Case {
    int width, height;
    Vec2 canvasSize;
  };
  // At 1080x1920 the scale is 1.5, so the canvas stays 720x1280 and the panel is at (-640 + 60) /
  // 100 = -5.8. A screen 1600 high makes the canvas grow, which puts it at -7.4.
  const Case cases[] = {{720, 1280, {720, 1280}}, {1080, 1920, {720, 1280}}, {720, 1600, {720, 1600}},
                        {1280, 720, {1280, 720}}, {1600, 720, {1600, 720}}};
  for (const Case& c : cases) {
    engine.setScreenSize(c.width, c.height);
    expectNear(canvas.size(), c.canvasSize, 1e-2f);
    expectNear(fill.size(), c.canvasSize, 1e-2f);
    // The panel sits 60 canvas units above the bottom edge whatever the screen.
    expectNear(panel.worldPosition(), {0, (-c.canvasSize.y / 2 + 60) / 100}, 1e-3f);
  }
}

TEST_F(SceneObjectTest, HitShapeFollowsRotationAndScale) {
  eng::SceneObject& card = engine.createObject("card");
  card.setSize({2, 1});
  // Turned by 90 degrees, the 2 by 1 card reaches 0.5 to each side and 1 up and down.
  card.setLocalRotation({0, 0, 90});
  EXPECT_TRUE(card.containsWorldPoint({0, 0.9f}));
  EXPECT_FALSE(card.containsWorldPoint({0.9f, 0}));
  // At scale zero the card has no area, so not even its own centre is a hit.
  card.setLocalScale(0.0f);
  EXPECT_FALSE(card.containsWorldPoint({0, 0}));
  card.setLocalScale(1.0f);
  card.setLocalRotation({0, 90, 0});  // edge-on: a flip half way
  EXPECT_NEAR(card.worldRect().width, 0.0f, 1e-5f);
}

TEST_F(SceneObjectTest, SiblingIndexDecidesTreeOrder) {
  eng::SceneObject& parent = engine.createObject("p");
  eng::SceneObject& a = parent.createChild("a");
  eng::SceneObject& b = parent.createChild("b");
  // Moving a to index 1 shifts b down to 0.
  a.setSiblingIndex(1);
  EXPECT_EQ(parent.child(0), &b);
  EXPECT_EQ(a.siblingIndex(), 1u);
}

}  // namespace
