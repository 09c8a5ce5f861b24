/*
 * Feeds touches, drags, the back key and typed text into a headless engine and checks which
 * objects react, in what order and in which frame. The fixture's cards and the drag probe write to
 * one shared log, so a test can compare it with the expected sequence of taps, begins and ends.
 * Input calls come first, then driver.step() runs the frame in which components see the result;
 * some driver helpers run frames themselves. The View tests need no engine and check the mapping
 * between pixels, canvas units and world units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/input/DragHandler.h"

namespace {

using eng::Vec2;
using Log = std::vector<std::string>;

// A card-like drag handler: switches its own button off while a drag is under way.
class DragProbe : public eng::Component, public eng::DragHandler {
 public:
  explicit DragProbe(Log* log) : log_(log) {}
  Vec2 summed;
  void onBeginDrag(const eng::PointerEvent&) override {
    log_->push_back("begin");
    summed = {};
    if (object().button()) object().button()->setEnabled(false);
  }
  void onDrag(const eng::PointerEvent& e) override {
    summed += e.delta;
    last = e.position;
  }
  void onEndDrag(const eng::PointerEvent&) override {
    log_->push_back("end");
    if (object().button()) object().button()->setEnabled(true);
  }
  Vec2 last;

 private:
  Log* log_;
};

class InputTest : public ::testing::Test {
 protected:
  // A card covers 2.5 by 3.5 world units around its position, so one at x = 0 can be hit from
  // -1.25 to 1.25. A click logs the card's name.
  eng::SceneObject& card(const std::string& name, Vec2 world, int order) {
    eng::SceneObject& o = engine.createObject(name);
    o.setLocalPosition(world);
    o.setSize({2.5f, 3.5f});
    o.setDrawOrder(order);
    o.setHitTest(true);
    o.addButton().onClick.add([this, name] { log.push_back("tap " + name); });
    return o;
  }
  // Presses on the object and drags it 50 px to the right, one frame.
  Vec2 startDrag(const eng::SceneObject& o) {
    const Vec2 start = driver.screenOf(o);
    engine.input().pointerDown(start);
    engine.input().pointerMove(start + Vec2{50, 0});
    driver.step(0.016f);
    return start;
  }
  // Declared before the driver so that it is destroyed after it: probes hold a raw pointer to this
  // log and the click callbacks reach it through the fixture.
  Log log;
  eng::HeadlessDriver driver;
  eng::Engine& engine = driver.engine();
};

TEST_F(InputTest, ATouchHitsTheTopmostObjectByDrawOrder) {
  card("low", {0, 0}, 530);
  card("high", {0.5f, 0}, 531);
  card("later-same-order", {-0.5f, 0}, 530);
  // At x = 0.2 all three cards overlap (-1.25 to 1.25, -0.75 to 1.75 and -1.75 to 0.75), so order
  // 531 must win over 530.
  driver.tapScreen(engine.view().worldToScreen({0.2f, 0}));
  driver.tapScreen(engine.view().worldToScreen({-1.6f, 0}));  // only the later one reaches here
  EXPECT_EQ(log, (Log{"tap high", "tap later-same-order"}));
}

TEST_F(InputTest, ObjectsWithoutHitTestingOrInactiveAreSkipped) {
  card("under", {0, 0}, 1);
  eng::SceneObject& cover = card("cover", {0, 0}, 2);
  cover.setHitTest(false);
  driver.tapScreen(driver.screenOf(cover));
  cover.setHitTest(true);
  cover.setActive(false);
  driver.tapScreen(driver.screenOf(cover));
  EXPECT_EQ(log, (Log{"tap under", "tap under"}));
}

TEST_F(InputTest, AnInputBlockerWithoutHandlersSwallowsTheTouch) {
  card("card", {0, 0}, 1);
  eng::SceneObject& lock = engine.createObject("LockScreen");
  // Big enough to lie over the card, and far above its order of 1. With no button or handler it
  // must still take the hit instead of passing it down.
  lock.setSize({100, 100});
  lock.setDrawOrder(1000);
  lock.setHitTest(true);
  driver.tapScreen({360, 640});
  EXPECT_TRUE(log.empty());
}

// The cards span -3.25 to -0.75 and 0.75 to 3.25, so they cannot be confused. Each switch is
// turned off alone, and the last tap proves that the card could be hit all along.
TEST_F(InputTest, ATapNeedsTheReleaseOnTheSameClickableButton) {
  eng::SceneObject& a = card("a", {-2, 0}, 1);
  eng::SceneObject& b = card("b", {2, 0}, 1);
  driver.dragScreen(driver.screenOf(a), driver.screenOf(b), 3);  // released on another button
  a.button()->setInteractable(false);
  driver.tap(a);
  a.button()->setInteractable(true);
  a.button()->setEnabled(false);
  driver.tap(a);
  EXPECT_TRUE(log.empty());
  a.button()->setEnabled(true);
  driver.tap(a);
  EXPECT_EQ(log, (Log{"tap a"}));
}

TEST_F(InputTest, AButtonOnAParentReceivesTapsOnItsChildren) {
  eng::SceneObject& button = card("button", {0, 0}, 1);
  eng::SceneObject& icon = button.createChild("icon");
  icon.setSize({1, 1});
  icon.setHitTest(true);
  driver.tap(icon);
  EXPECT_EQ(log, (Log{"tap button"}));
}

TEST_F(InputTest, DragBeginsPastTheThresholdAndItsDeltasSumToTheDisplacement) {
  eng::SceneObject& c = card("card", {0, 0}, 1);
  auto& probe = c.addComponent<DragProbe>(&log);
  const Vec2 start = driver.screenOf(c);
  engine.input().pointerDown(start);
  engine.input().pointerMove(start + Vec2{5, 0});  // under the 10 px threshold
  driver.step(0.016f);
  EXPECT_TRUE(log.empty());
  // Counted from the press, the steps are (12, 5), (28, -35) and (-10, 10), which add up to (30,
  // -20). The 5 px moved below the threshold belong to the sum; dropping them would give x = 25.
  engine.input().pointerMove(start + Vec2{12, 5});
  engine.input().pointerMove(start + Vec2{40, -30});
  engine.input().pointerMove(start + Vec2{30, -20});
  engine.input().pointerUp(start + Vec2{30, -20});
  driver.step(0.016f);
  EXPECT_EQ(log, (Log{"begin", "end"}));  // no tap: the button was off on release
  EXPECT_EQ(probe.summed, (Vec2{30, -20}));
  EXPECT_EQ(probe.last, (start + Vec2{30, -20}));
  EXPECT_TRUE(c.button()->enabled());
}

TEST_F(InputTest, ADisabledHandlerGetsNoDrag) {
  eng::SceneObject& c = card("card", {0, 0}, 1);
  auto& probe = c.addComponent<DragProbe>(&log);
  probe.setEnabled(false);
  // The card's button stays on, as the probe is not there to switch it off. The release 3 units to
  // the right is past the card's half width of 1.25, so no tap is logged either.
  driver.drag(c, {3, 0}, 5);
  EXPECT_EQ(log, (Log{}));
}

TEST_F(InputTest, DestroyingTheDraggedObjectEndsTheDragSafely) {
  eng::SceneObject& c = card("card", {0, 0}, 1);
  c.addComponent<DragProbe>(&log);
  const Vec2 start = startDrag(c);
  // destroy() only marks the object and the step below removes it. The later move and release then
  // have no target, so the probe gets no end call.
  c.destroy();
  driver.step(0.016f);
  engine.input().pointerMove(start + Vec2{80, 0});
  engine.input().pointerUp(start + Vec2{80, 0});
  driver.step(0.016f);
  EXPECT_EQ(log, (Log{"begin"}));
}

TEST_F(InputTest, PausingDuringADragEndsIt) {
  eng::SceneObject& c = card("card", {0, 0}, 1);
  c.addComponent<DragProbe>(&log);
  startDrag(c);
  // No frame runs between this and the check, so the end call must come from inside setPaused().
  engine.setPaused(true);
  EXPECT_EQ(log, (Log{"begin", "end"}));
}

TEST_F(InputTest, TheBackKeyIsSeenForOneFrame) {
  std::vector<bool> seen;
  class BackPoll : public eng::Component {
   public:
    explicit BackPoll(std::vector<bool>* seen) : seen_(seen) {}
    void update() override { seen_->push_back(engine().input().backPressed()); }
    std::vector<bool>* seen_;
  };
  engine.createObject("menu").addComponent<BackPoll>(&seen);
  driver.step(0.016f);
  // pressBack() runs a frame of its own, which is why two steps and one press give three entries.
  driver.pressBack();
  driver.step(0.016f);
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(InputTest, AHeldBackKeyIsHeldUntilItComesUp) {
  std::vector<std::pair<bool, bool>> seen;  // (pressed, held) per frame
  class BackPoll : public eng::Component {
   public:
    explicit BackPoll(std::vector<std::pair<bool, bool>>* seen) : seen_(seen) {}
    void update() override { seen_->emplace_back(engine().input().backPressed(), engine().input().backHeld()); }
    std::vector<std::pair<bool, bool>>* seen_;
  };
  engine.createObject("menu").addComponent<BackPoll>(&seen);
  driver.step(0.016f);
  engine.input().backDown();
  driver.step(0.016f);
  driver.step(0.016f);
  // The frame after the release still reads as held, so the fourth entry is {false, true} and the
  // fifth is the first clear one.
  engine.input().backUp();
  driver.step(0.016f);
  driver.step(0.016f);
  driver.pressBack();  // down and up within one frame still count as held for that frame
  driver.step(0.016f);
  const std::vector<std::pair<bool, bool>> expected = {
      {false, false}, {true, true}, {false, true}, {false, true}, {false, false}, {true, true}, {false, false}};
  EXPECT_EQ(seen, expected);
}

TEST(View, ScreenAndWorldConvertBothWays) {
  struct Case {
    int width, height;
    Vec2 screen;
    Vec2 world;
  };
  // One world unit is 100 canvas units, measured from the screen's centre. At 1440x2560 a canvas
  // unit is 2 px, so the right edge is (1440 - 720) / 2 / 100 = 3.6. At 720x1600 the scale stays 1
  // and the top is 800 / 100 = 8.
  const Case cases[] = {
      {720, 1280, {360, 640}, {0, 0}},        // centre
      {720, 1280, {0, 0}, {-3.6f, 6.4f}},     // top left, y up
      {1440, 2560, {1440, 2560}, {3.6f, -6.4f}},
      {1280, 720, {1280, 360}, {6.4f, 0}},    // landscape reference
      {720, 1600, {360, 0}, {0, 8.0f}},       // taller screen: the canvas grows
  };
  for (const Case& c : cases) {
    eng::View view;
    view.setScreenSize(c.width, c.height);
    const Vec2 w = view.screenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    const Vec2 back = view.worldToScreen(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
  }
}

TEST(View, OrientationAndMatchModes) {
  eng::View view;
  view.setScreenSize(1000, 1000);
  EXPECT_EQ(view.orientation(), eng::Orientation::Portrait);  // square counts as portrait
  view.setScreenSize(1001, 1000);
  EXPECT_EQ(view.orientation(), eng::Orientation::Landscape);
  view.setScreenSize(1280, 960);
  view.setReferenceResolution({1280, 720});
  view.setMatchMode(eng::MatchMode::MatchWidthOrHeight);
  // Weight 0 scales by width alone, 1280 / 1280 = 1; weight 1 scales by height alone, 960 / 720 =
  // 1.33.
  view.setMatchWeight(0.0f);
  EXPECT_FLOAT_EQ(view.pixelsPerCanvasUnit(), 1.0f);
  view.setMatchWeight(1.0f);
  EXPECT_FLOAT_EQ(view.pixelsPerCanvasUnit(), 960.0f / 720.0f);
  view.setScreenSize(0, -5);
  EXPECT_EQ(view.screenWidth(), 1);
}

}  // namespace

namespace {

// What a text field reads in each frame: the text typed and the editing keys.
TEST_F(InputTest, TypedTextAndEditingKeysAreSeenInTheNextFrameOnly) {
  struct Frame {
    std::string text;
    bool backspace, enter;
    bool operator==(const Frame&) const = default;
  };
  std::vector<Frame> seen;
  class KeyPoll : public eng::Component {
   public:
    explicit KeyPoll(std::vector<Frame>* seen) : seen_(seen) {}
    void update() override {
      const eng::Input& input = engine().input();
      seen_->push_back({input.typedText(), input.keyPressed(eng::Input::Key::Backspace),
                        input.keyPressed(eng::Input::Key::Enter)});
    }
    std::vector<Frame>* seen_;
  };
  engine.createObject("field").addComponent<KeyPoll>(&seen);
  driver.step(0.016f);
  // Text typed before one frame is joined, "12" and "3" giving "123". Backspace is reported beside
  // the text and does not edit it, so the reader has to apply it.
  engine.input().typeText("12");
  engine.input().typeText("3");
  engine.input().pressKey(eng::Input::Key::Backspace);
  driver.step(0.016f);
  engine.input().pressKey(eng::Input::Key::Enter);
  driver.step(0.016f);
  driver.step(0.016f);
  EXPECT_EQ(seen, (std::vector<Frame>{{"", false, false}, {"123", true, false}, {"", false, true}, {"", false, false}}));
}

}  // namespace
