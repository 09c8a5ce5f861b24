/*
 * Checks that a set of scene objects can be flipped left to right and back. Each fixture test
 * makes objects in a headless engine, hands them to a BoardMirror and compares positions, anchors
 * and the layouts stored per orientation after Apply. The expected values follow one rule: x
 * changes sign, y stays, and a horizontal anchor a becomes 1 - a. The last test needs no engine,
 * because it mirrors plain points about a line.
 */
#include "play/BoardMirror.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/headless/HeadlessDriver.h"

namespace VOK::PLAY {
namespace {

using eng::Orientation;
using eng::Vec2;

// An object placed at `position`, with its own place in each orientation when given.
struct Placed {
  Vec2 position;
  // Left empty, an orientation has no place of its own; when just one of the two is given, Make
  // fills the other from position.
  std::optional<Vec2> portrait, landscape;
};

class BoardMirrorTest : public ::testing::Test {
 protected:
  eng::SceneObject& Make(const Placed& p) {
    eng::SceneObject& obj = driver.engine().createObject("slot");
    obj.setLocalPosition(p.position);
    // With neither place given no layout is set at all, which the first test relies on when it
    // expects the layout or its position to be missing.
    if (p.portrait || p.landscape) {
      eng::ObjectLayout portrait, landscape;
      portrait.position = p.portrait.value_or(p.position);
      landscape.position = p.landscape.value_or(p.position);
      obj.setLayout(Orientation::Portrait, portrait);
      obj.setLayout(Orientation::Landscape, landscape);
    }
    return obj;
  }
  // gtest builds a new fixture for each test, so objects made in one test are not there in the
  // next.
  eng::HeadlessDriver driver;
};

// The first three rows have no places of their own per orientation, and one sits at x = 0, where
// negating changes nothing that a float comparison sees. The last two have both: one is shown at
// its portrait place, the other at its landscape place.
const Placed kPlaced[] = {
    {{303.0f, -190.0f}, {}, {}},
    {{-798.0f, 0.0f}, {}, {}},
    {{0.0f, -420.0f}, {}, {}},
    {{303.0f, -190.0f}, Vec2{303.0f, -190.0f}, Vec2{545.0f, -120.0f}},
    {{-590.0f, -135.0f}, Vec2{-319.5f, -160.0f}, Vec2{-590.0f, -135.0f}},
};

// Mirrored, every x is negated, now and in both orientations' places; y never changes; laid out
// as drawn again, every value is back exactly.
TEST_F(BoardMirrorTest, MirrorsThePositionShownAndTheOneOfEachOrientationAndBack) {
  BoardMirror mirror;
  std::vector<eng::SceneObject*> objects;
  for (const Placed& p : kPlaced) objects.push_back(&Make(p));
  mirror.Add(objects);
  // The return value tells whether the side changed. A new mirror starts as drawn, so asking for
  // false, true, true answers false, true, false.
  EXPECT_FALSE(mirror.Apply(false)) << "laid out as drawn already";
  EXPECT_TRUE(mirror.Apply(true));
  EXPECT_FALSE(mirror.Apply(true)) << "a second mirror undid the first";
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Placed& p = kPlaced[i];
    EXPECT_EQ(objects[i]->localPosition(), (Vec2{-p.position.x, p.position.y})) << i;
    for (auto [orientation, drawn] : {std::pair{Orientation::Portrait, p.portrait}, std::pair{Orientation::Landscape, p.landscape}}) {
      // An object without a place in this orientation must not gain one by being mirrored; no
      // layout, or a layout without a position, both pass.
      if (!drawn) {
        EXPECT_TRUE(!objects[i]->layout(orientation) || !objects[i]->layout(orientation)->position) << i;
        continue;
      }
      // Both stored places are flipped, not just the one shown: in the fourth row portrait 303
      // becomes -303 and landscape 545 becomes -545.
      EXPECT_EQ(*objects[i]->layout(orientation)->position, (Vec2{-drawn->x, drawn->y})) << i;
    }
  }
  EXPECT_TRUE(mirror.Apply(false));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i]->localPosition(), kPlaced[i].position) << i;
    if (kPlaced[i].landscape) EXPECT_EQ(*objects[i]->layout(Orientation::Landscape)->position, *kPlaced[i].landscape) << i;
  }
}

// An object anchored to one side of its parent goes to the other side at the negated offset.
TEST_F(BoardMirrorTest, AnAnchorToOneSideMovesToTheOther) {
  struct Case {
    Vec2 anchor, position, mirroredAnchor, mirroredPosition;
  };
  // The anchor's x is a fraction of the parent's width, so it mirrors to 1 - x: 1 becomes 0 and
  // 0.25 becomes 0.75. The centre 0.5 stays where it is, yet its offset still flips from 470 to
  // -470.
  for (const Case& c : {Case{{1.0f, 1.0f}, {-112.0f, -156.0f}, {0.0f, 1.0f}, {112.0f, -156.0f}},
                        Case{{0.5f, 0.0f}, {470.0f, 200.0f}, {0.5f, 0.0f}, {-470.0f, 200.0f}},
                        Case{{0.25f, 0.5f}, {10.0f, 0.0f}, {0.75f, 0.5f}, {-10.0f, 0.0f}}}) {
    eng::SceneObject& button = Make({c.position, c.position, c.position});
    // Starts from the layout Make stored, so its position is kept while the anchor is added; the
    // portrait layout stays as Make set it.
    eng::ObjectLayout landscape = *button.layout(Orientation::Landscape);
    landscape.anchor = c.anchor;
    button.setLayout(Orientation::Landscape, landscape);
    // The object's own anchor and the one in its landscape layout are set separately, since the
    // mirror has to change both.
    button.setAnchor(c.anchor);
    BoardMirror mirror;
    mirror.Add(&button);
    mirror.Apply(true);
    EXPECT_EQ(button.anchor(), c.mirroredAnchor);
    EXPECT_EQ(button.localPosition(), c.mirroredPosition);
    EXPECT_EQ(*button.layout(Orientation::Landscape)->anchor, c.mirroredAnchor);
    mirror.Apply(false);
    EXPECT_EQ(button.anchor(), c.anchor);
    EXPECT_EQ(*button.layout(Orientation::Landscape)->anchor, c.anchor);
  }
}

// A turn of the screen after the mirror places the object at its mirrored place of that orientation.
TEST_F(BoardMirrorTest, ATurnOfTheScreenKeepsTheMirror) {
  BoardMirror mirror;
  eng::SceneObject& deck = Make({{303.0f, -190.0f}, Vec2{303.0f, -190.0f}, Vec2{545.0f, -120.0f}});
  mirror.Add(&deck);
  mirror.Apply(true);
  // Applying the stored layout stands for the turn. Mirroring rewrote the stored places, so x
  // comes out at -545 and not at 545.
  deck.applyLayout(Orientation::Landscape);
  EXPECT_EQ(deck.localPosition(), (Vec2{-545.0f, -120.0f}));
  deck.applyLayout(Orientation::Portrait);
  EXPECT_EQ(deck.localPosition(), (Vec2{-303.0f, -190.0f}));
}

// An object added to a mirrored board is mirrored at once; offsets laid out in code follow X().
TEST_F(BoardMirrorTest, LateObjectsAndCodeOffsetsFollowTheMirror) {
  struct Case {
    bool mirrored;
    float offset, expectedOffset, expectedX;
  };
  for (const Case& c : {Case{false, -250.0f, -250.0f, 100.0f}, Case{true, -250.0f, 250.0f, -100.0f},
                        Case{true, 40.0f, -40.0f, -100.0f}}) {
    BoardMirror mirror;
    // The side is chosen while the mirror is still empty, so Add alone has to place the late
    // object: x = 100 lands at -100 on a mirrored board and stays on one laid out as drawn.
    mirror.Apply(c.mirrored);
    eng::SceneObject& late = Make({{100.0f, 5.0f}, {}, {}});
    mirror.Add(&late);
    EXPECT_EQ(late.localPosition(), (Vec2{c.expectedX, 5.0f}));
    // The offset is converted by the side in force: -250 stays -250 as drawn and becomes 250 when
    // mirrored, while Point leaves y = 7 alone.
    EXPECT_EQ(mirror.X(c.offset), c.expectedOffset);
    EXPECT_EQ(mirror.Point({c.offset, 7.0f}), (Vec2{c.expectedOffset, 7.0f}));
  }
}

// The expected x is 2 * centre - x: 3 about 1 gives 2 - 3 = -1, and a point on the line, such as
// -2 about -2, stays put.
TEST(BoardMirrorAbout, MirrorsAPointAboutAVerticalLine) {
  struct Case {
    Vec2 point;
    float centre;
    Vec2 expected;
  };
  for (const Case& c : {Case{{3.0f, 4.0f}, 0.0f, {-3.0f, 4.0f}}, Case{{3.0f, 4.0f}, 1.0f, {-1.0f, 4.0f}},
                        Case{{-2.0f, -1.0f}, -2.0f, {-2.0f, -1.0f}}})
    EXPECT_EQ(BoardMirror::MirrorAbout(c.point, c.centre), c.expected);
}

}  // namespace
}  // namespace VOK::PLAY
