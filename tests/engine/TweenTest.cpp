/*
 * Runs tweens frame by frame on a headless engine and checks values, callbacks and counts at
 * chosen moments, then checks the easing curves by themselves. A tween is keyed by its object and
 * property, which decides what replaces, stops or runs beside what. Tests start a tween through
 * the engine's manager, move time on with step (one frame) or advance (a span), and compare. End
 * values are often compared exactly, since a finished tween must land on its target and not merely
 * near it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/headless/HeadlessDriver.h"
#include "engine/tween/Easing.h"

namespace {

using eng::Ease;
using eng::TweenProperty;
using eng::Vec2;
using eng::Vec3;

class TweenTest : public ::testing::Test {
 protected:
  eng::HeadlessDriver driver;
  // These references are taken in turn from the member above, so driver, engine, tweens and card
  // must keep this order.
  eng::Engine& engine = driver.engine();
  eng::TweenManager& tweens = engine.tweens();
  eng::SceneObject& card = engine.createObject("card");
};

TEST_F(TweenTest, MoveReachesItsTargetExactlyAndThenCallsBack) {
  int completed = 0;
  tweens.move(card, {3.0f, -1.0f}, 0.3f).onComplete([&] { ++completed; });
  driver.advance(0.15);
  EXPECT_GT(card.localPosition().x, 0.0f);
  EXPECT_LT(card.localPosition().x, 3.0f);
  EXPECT_EQ(completed, 0);
  // Brings the total to 0.35 s, past the 0.3 s length; the overshoot must not carry the card
  // beyond its target.
  driver.advance(0.2);
  EXPECT_EQ(card.localPosition(), (Vec2{3.0f, -1.0f}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens.isTweening(card));
}

TEST_F(TweenTest, ATweenMadeInAFrameEndsWhenAWaitOfTheSameLengthDoes) {
  tweens.scale(card, {2.0f, 2.0f}, 0.5f);
  int frames = 0;
  // The tween takes in the full 0.1 s of the very first step, so 0.5 s ends in 5 frames. If it
  // began counting a frame late, this would give 6.
  while (tweens.isTweening(card)) {
    driver.step(0.1f);
    ++frames;
  }
  EXPECT_EQ(frames, 5);
}

TEST_F(TweenTest, ANewTweenOnALiveKeyReplacesTheOld) {
  int oldCompleted = 0;
  tweens.move(card, {10.0f, 0.0f}, 1.0f).onComplete([&] { ++oldCompleted; });
  tweens.scale(card, {2.0f, 2.0f}, 1.0f);  // another key: both run
  // Same object and property as the first move, so it takes that one's place: two tweens remain,
  // and the replaced one never calls back even after its full second has passed.
  tweens.move(card, {0.0f, 5.0f}, 0.2f);
  EXPECT_EQ(tweens.count(), 2u);
  driver.advance(1.5);
  EXPECT_EQ(card.localPosition(), (Vec2{0.0f, 5.0f}));
  EXPECT_EQ(card.localScale(), (Vec2{2.0f, 2.0f}));
  EXPECT_EQ(oldCompleted, 0);
}

TEST_F(TweenTest, StopWithOrWithoutCompleting) {
  struct Case {
    bool complete;
    bool expectAtTarget;
    int expectCallbacks;
  };
  // Completing jumps every property of the object to its target and calls back once; not
  // completing leaves the values where they were and stays silent.
  for (const Case c : {Case{true, true, 1}, Case{false, false, 0}}) {
    eng::SceneObject& o = engine.createObject("o");
    int callbacks = 0;
    tweens.move(o, {4.0f, 4.0f}, 1.0f).onComplete([&] { ++callbacks; });
    tweens.fade(o, 0.0f, 1.0f);
    driver.advance(0.25);
    tweens.stop(o, c.complete);
    EXPECT_EQ(o.localPosition() == (Vec2{4.0f, 4.0f}), c.expectAtTarget);
    EXPECT_EQ(o.alpha() == 0.0f, c.expectAtTarget);
    EXPECT_EQ(callbacks, c.expectCallbacks);
    EXPECT_FALSE(tweens.isTweening(o));
    // Runs past the original end to show that a stopped tween neither calls back later nor calls
    // back twice.
    driver.advance(1.0);
    EXPECT_EQ(callbacks, c.expectCallbacks);
  }
}

TEST_F(TweenTest, StoppingOnePropertyLeavesTheOthers) {
  tweens.move(card, {1.0f, 0.0f}, 1.0f);
  tweens.rotate(card, {0.0f, 0.0f, -360.0f}, 1.0f);
  tweens.stop(card, TweenProperty::Rotation, true);
  // No frame has run, so stopping with completion wrote the target itself. The angle stays -360
  // and is not wrapped to 0, although both look the same.
  EXPECT_EQ(card.localRotation().z, -360.0f);
  EXPECT_TRUE(tweens.isTweening(card, TweenProperty::Position));
}

TEST_F(TweenTest, ACompletionCallbackMayStartTheNextTweenOnTheSameKey) {
  // The callback adds a tween under the key that is just finishing, so the manager has to cope
  // with being changed during its own update and must not remove the new tween along with the old.
  tweens.scale(card, {1.2f, 1.2f}, 0.1f).onComplete([this] { tweens.scale(card, {1.0f, 1.0f}, 0.1f); });
  driver.advance(0.1);
  // The second tween exists but has not moved yet, so the value is still the first one's target.
  EXPECT_FLOAT_EQ(card.localScale().x, 1.2f);
  EXPECT_TRUE(tweens.isTweening(card, TweenProperty::Scale));
  driver.advance(0.2);
  EXPECT_FLOAT_EQ(card.localScale().x, 1.0f);
}

TEST_F(TweenTest, TimeScaleSpeedsTweensUpUnlessUnscaled) {
  eng::SceneObject& other = engine.createObject("other");
  engine.time().setTimeScale(5.0f);
  tweens.move(card, {1.0f, 0.0f}, 1.0f);
  tweens.move(other, {1.0f, 0.0f}, 1.0f).setUnscaled();
  // At time scale 5 the 0.25 s count as 1.25 s for the card, beyond its 1 s length; the unscaled
  // tween has seen only a quarter of its length.
  driver.advance(0.25);
  EXPECT_EQ(card.localPosition().x, 1.0f);
  EXPECT_LT(other.localPosition().x, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItEnds) {
  tweens.move(card, {2.0f, 0.0f}, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
  driver.advance(0.4);
  card.setLocalPosition({1.0f, 0.0f});  // taken as the start when the delay ends
  // Time is now 0.75 s, of which 0.5 s was delay, so the tween is halfway: 1 + (2 - 1) * 0.5 =
  // 1.5. Had the start been read at creation it would be 1.0. The tolerance allows for frame
  // steps.
  driver.advance(0.35);
  EXPECT_NEAR(card.localPosition().x, 1.5f, 0.05f);
}

TEST_F(TweenTest, FillAndTintAndWorldMoves) {
  eng::SceneObject& parent = engine.createObject("parent");
  parent.setLocalPosition({1.0f, 1.0f});
  parent.setLocalScale(2.0f);
  eng::SceneObject& bar = parent.createChild("bar");
  bar.addFillBar().setAmount(0.0f);
  tweens.fill(bar, 1.0f, 0.5f);
  tweens.tint(bar, eng::Color(1, 0, 0, 0.5f), 0.5f);
  // The target is in world space. Under a parent at (1, 1) with scale 2, world (3, 5) is local ((3
  // - 1) / 2, (5 - 1) / 2) = (1, 2), hence the local x of 1 below.
  tweens.moveWorld(bar, {3.0f, 5.0f}, 0.5f);
  driver.advance(0.6);
  EXPECT_EQ(bar.fillBar()->amount(), 1.0f);
  EXPECT_EQ(bar.tint(), eng::Color(1, 0, 0, 0.5f));
  EXPECT_NEAR(bar.worldPosition().x, 3.0f, 1e-5f);
  EXPECT_NEAR(bar.worldPosition().y, 5.0f, 1e-5f);
  EXPECT_NEAR(bar.localPosition().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, PathVisitsItsPointsAtAnEvenSpeed) {
  // The path starts from the card's own position, here the origin, and the speed is even over its
  // length: 7 units in 7 s. After 3 s the card is at the corner; equal time for each leg would put
  // it there at 3.5 s.
  tweens.path(card, {{0.0f, 3.0f}, {4.0f, 3.0f}}, 7.0f).setEase(Ease::Linear);  // 3 + 4 units
  driver.advance(3.0);
  EXPECT_NEAR(card.worldPosition().y, 3.0f, 0.02f);
  EXPECT_NEAR(card.worldPosition().x, 0.0f, 0.02f);
  driver.advance(4.1);
  EXPECT_EQ(card.worldPosition(), (Vec2{4.0f, 3.0f}));
}

TEST_F(TweenTest, ShakesMoveAroundAndReturnToTheStart) {
  card.setLocalPosition({1.0f, 2.0f});
  card.setLocalRotation({0.0f, 0.0f, 15.0f});
  tweens.shakePosition(card, 0.3f, {20.0f, 20.0f}, 10, 90.0f, true);
  tweens.shakeRotation(card, 0.3f, 20.0f, 10, 90.0f, true);
  float maxOffset = 0.0f;
  // 17 frames of 1/60 s are about 0.283 s, just short of the 0.3 s shake, so each sample is taken
  // while it is still running.
  for (int i = 0; i < 17; ++i) {
    driver.step(1.0f / 60.0f);
    maxOffset = std::max(maxOffset, (card.localPosition() - Vec2{1.0f, 2.0f}).length());
    EXPECT_LE((card.localPosition() - Vec2{1.0f, 2.0f}).length(), 20.0f + 1e-3f);
  }
  // Without this, a shake that never moved the card would pass the upper bound.
  EXPECT_GT(maxOffset, 1.0f);
  driver.advance(0.1);
  EXPECT_EQ(card.localPosition(), (Vec2{1.0f, 2.0f}));
  EXPECT_EQ(card.localRotation(), (Vec3{0.0f, 0.0f, 15.0f}));
}

TEST_F(TweenTest, ADestroyedObjectsTweensEndSilently) {
  int callbacks = 0;
  tweens.move(card, {1.0f, 0.0f}, 1.0f).onComplete([&] { ++callbacks; });
  card.destroy();
  driver.advance(2.0);
  EXPECT_EQ(tweens.count(), 0u);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, ZeroOrBadDurationsCompleteInTheNextFrame) {
  // NaN compares false with everything, so a check such as duration <= 0 would not catch it; all
  // three values must end at the target in one frame.
  for (float duration : {0.0f, -1.0f, NAN}) {
    eng::SceneObject& o = engine.createObject("o");
    tweens.move(o, {1.0f, 1.0f}, duration);
    driver.step(1.0f / 60.0f);
    EXPECT_EQ(o.localPosition(), (Vec2{1.0f, 1.0f})) << duration;
  }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so a curve is covered only if its value lies between 0 and that of
  // OutElastic.
  for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(eng::applyEase(ease, 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(eng::applyEase(ease, 1.0f), 1.0f, 1e-5f) << e;
  }
}

TEST(Easing, MidpointsHaveTheirShape) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // The In curves are powers of the time, 0.5 squared = 0.25 and cubed = 0.125; the Out curves
  // mirror them as 1 - 0.25 and 1 - 0.125. Symmetric curves pass through the middle.
  const Case cases[] = {{Ease::Linear, 0.5f},   {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
                        {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f}, {Ease::InOutQuad, 0.5f},
                        {Ease::InOutSine, 0.5f}};
  for (const Case& c : cases) EXPECT_NEAR(eng::applyEase(c.ease, 0.5f), c.atHalf, 1e-5f);
  EXPECT_LT(eng::applyEase(Ease::InBack, 0.2f), 0.0f);     // pulls back first
  EXPECT_GT(eng::applyEase(Ease::OutBack, 0.8f), 1.0f);    // overshoots
}

}  // namespace
