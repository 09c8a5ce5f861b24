/*
 * Drives a headless engine frame by frame and checks when a component's lifecycle calls arrive.
 * Recorder appends each call to a log the fixture owns, so a test compares whole sequences, and
 * clearing the log cuts off the set-up. Calls made by changing state, such as enabling, are
 * expected at once, while start, update and destruction need a step of the driver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/routine/Wait.h"

namespace {

using Log = std::vector<std::string>;

// Writes each lifecycle call to a shared log.
class Recorder : public eng::ClonableComponent<Recorder> {
 public:
  // The log is borrowed and must outlive the component. The name prefixes each entry, which lets a
  // test tell whose state a copy carries.
  explicit Recorder(Log* log, std::string name = "r") : log_(log), name_(std::move(name)) {}
  int ticks = 0;

  // Gives back a handle that tests false when the routine was refused, as on an inactive object.
  eng::RoutineHandle startTicking() { return startRoutine(tick(this)); }

 protected:
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void update() override { note("update"); }
  void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

 private:
  // Static, with the component passed as a pointer, so the routine does not keep it alive. The
  // loop has no exit: it ends only by being stopped, and resuming it after the component is gone
  // would write through a dangling pointer.
  static eng::Routine tick(Recorder* self) {
    for (;;) {
      co_await eng::nextFrame();
      ++self->ticks;
    }
  }
  void note(const std::string& what) { log_->push_back(name_ + ":" + what); }
  Log* log_;
  std::string name_;
};

class ComponentTest : public ::testing::Test {
 protected:
  Log log;  // outlives the engine, whose shutdown still reports
  eng::HeadlessDriver driver;
  eng::Engine& engine = driver.engine();
};

TEST_F(ComponentTest, LifecycleRunsInOrder) {
  eng::SceneObject& o = engine.createObject("o");
  auto& r = o.addComponent<Recorder>(&log);
  // Awake and enable have already run inside addComponent, before any frame.
  EXPECT_EQ(log, (Log{"r:awake", "r:enable"}));
  driver.step(0.016f);
  driver.step(0.016f);
  // Start comes once, in the first step and ahead of that step's update.
  EXPECT_EQ(log, (Log{"r:awake", "r:enable", "r:start", "r:update", "r:update"}));
  log.clear();
  // The step taken while disabled must add no update. Enabling again does not repeat awake or
  // start.
  r.setEnabled(false);
  driver.step(0.016f);
  r.setEnabled(true);
  o.destroy();
  EXPECT_EQ(log, (Log{"r:disable", "r:enable"}));  // destruction waits for the end of the frame
  driver.step(0.016f);
  EXPECT_EQ(log, (Log{"r:disable", "r:enable", "r:update", "r:disable", "r:destroy"}));
}

TEST_F(ComponentTest, AnInactiveObjectIsNotAwakeUntilActivated) {
  // The child is active in itself; only its parent holds it back. Activating the parent must
  // therefore reach down and wake it without a step.
  eng::SceneObject& parent = engine.createObject("parent");
  parent.setActive(false);
  eng::SceneObject& child = parent.createChild("child");
  child.addComponent<Recorder>(&log);
  driver.step(0.016f);
  EXPECT_TRUE(log.empty());
  parent.setActive(true);
  EXPECT_EQ(log, (Log{"r:awake", "r:enable"}));
  parent.setActive(false);
  EXPECT_EQ(log.back(), "r:disable");
}

TEST_F(ComponentTest, DestroyingAnObjectNeverAwakeSkipsOnDestroy) {
  eng::SceneObject& o = engine.createObject("o");
  o.setActive(false);
  o.addComponent<Recorder>(&log);
  o.destroy();
  driver.step(0.016f);
  EXPECT_TRUE(log.empty());
}

TEST_F(ComponentTest, RoutinesStopWhenTheControllerIsDisabledOrDestroyed) {
  // The object of the first pass stays in the scene, inactive, while the second pass makes another
  // of the same name, so the checks use the references and the handle, not a lookup.
  for (bool destroy : {false, true}) {
    eng::SceneObject& o = engine.createObject("o");
    auto& r = o.addComponent<Recorder>(&log);
    const auto handle = r.startTicking();
    // The driver runs 60 frames a second, so 0.05 s is three frames and three ticks.
    driver.advance(0.05);
    EXPECT_EQ(r.ticks, 3);
    if (destroy) {
      o.destroy();
    } else {
      o.setActive(false);
    }
    driver.step(0.016f);
    EXPECT_FALSE(engine.routines().isRunning(handle));
    // After destruction r refers to a component that is gone, so its count may be read only in the
    // disabled case.
    if (!destroy) {
      EXPECT_EQ(r.ticks, 3);
    }
  }
}

TEST_F(ComponentTest, RoutinesDoNotStartOnAnInactiveObject) {
  eng::ScopedLogCapture capture;
  eng::SceneObject& o = engine.createObject("sleepy");
  auto& r = o.addComponent<Recorder>(&log);
  o.setActive(false);
  EXPECT_FALSE(r.startTicking());
  EXPECT_TRUE(capture.contains("Routine not started: sleepy"));
}

TEST_F(ComponentTest, DestroyingOneComponentKeepsTheObject) {
  eng::SceneObject& o = engine.createObject("o");
  auto& r = o.addComponent<Recorder>(&log);
  r.destroy();
  driver.step(0.016f);
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(log.back(), "r:destroy");
  // The same address shows that the object itself survived, not just one of its name.
  EXPECT_EQ(engine.find("o"), &o);
}

TEST_F(ComponentTest, InstantiateCopiesTheSubtreeAndClonableComponents) {
  eng::SceneObject& card = engine.createObject("CardTemplate");
  card.setSprite("back");
  card.setSize({250, 350});
  card.setDrawOrder(530);
  card.addButton();
  card.setHitTest(true);
  card.addComponent<Recorder>(&log, "template");
  // Creation order fixes the child indexes used below: Highlight is 0 and Glow is 1.
  card.createChild("Highlight").setActive(false);
  card.createChild("Glow").setDrawOrder(529);
  eng::SceneObject& column = engine.createObject("Column");
  // Drops the template's own awake and enable, so what follows comes from the copy alone.
  log.clear();

  eng::SceneObject& copy = engine.instantiate(card, &column);
  EXPECT_EQ(copy.parent(), &column);
  EXPECT_EQ(copy.name(), "CardTemplate");
  EXPECT_EQ(copy.sprite(), "back");
  EXPECT_EQ(copy.size(), (eng::Vec2{250, 350}));
  EXPECT_EQ(copy.drawOrder(), 530);
  EXPECT_NE(copy.button(), nullptr);
  EXPECT_TRUE(copy.hitTest());
  ASSERT_EQ(copy.childCount(), 2u);
  EXPECT_FALSE(copy.child(0)->activeSelf());
  EXPECT_EQ(copy.child(1)->drawOrder(), 529);
  ASSERT_NE(copy.getComponent<Recorder>(), nullptr);
  EXPECT_NE(copy.getComponent<Recorder>(), card.getComponent<Recorder>());
  // The copy kept the name "template" and woke during instantiate. A single pair of entries also
  // shows that the template was not woken again.
  EXPECT_EQ(log, (Log{"template:awake", "template:enable"}));
}

TEST_F(ComponentTest, PauseReachesEnabledComponentsAndClampsTheFirstFrameAfter) {
  eng::SceneObject& o = engine.createObject("o");
  o.addComponent<Recorder>(&log);
  int saved = 0;
  engine.onWillEnterBackground.add([&] { ++saved; });
  // Gets start and the first update out of the way before the log is cleared.
  driver.step(0.016f);
  log.clear();
  engine.setPaused(true);
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(driver.audio().paused());
  const double before = engine.time().time();
  driver.step(0.5f);  // no frames while paused
  EXPECT_EQ(engine.time().time(), before);
  engine.setPaused(false);
  driver.step(30.0f);  // the first frame after a long background stay
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), engine.maxResumeDeltaTime);
  // The limit holds for one frame only: the next 0.25 s pass whole.
  driver.step(0.25f);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 0.25f);
  EXPECT_EQ(log, (Log{"r:pause", "r:resume", "r:update", "r:update"}));
}

}  // namespace
