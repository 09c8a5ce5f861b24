/*
 * Checks the order of work within one frame and how frame lengths turn into game time and real
 * time. A probe component sets up one event for each phase, spread over two frames, so that the
 * second frame passes through them all and logs them in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/input/DragHandler.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/routine/Wait.h"

namespace {

using Log = std::vector<std::string>;

// Notes each phase of the frame in which it takes part.
class PhaseProbe : public eng::Component, public eng::DragHandler {
 public:
  explicit PhaseProbe(Log* log) : log_(log) {}
  void onBeginDrag(const eng::PointerEvent&) override { log_->push_back("input"); }

 protected:
  // The routine begun here first resumes in the next frame, which is the one under test.
  void start() override {
    startRoutine(waitAFrame(this));
    doomed_ = &object().createChild("doomed");
    doomed_->addComponent<Doomed>(log_);
  }
  void update() override {
    log_->push_back("update");
    // The zero-length tween made in the first update reports its end in the second frame. The
    // child is destroyed in the second update, yet its entry comes last because destruction waits
    // for the end of the frame.
    if (++updates_ == 1) {
      engine().tweens().move(object(), {1, 0}, 0.0f).onComplete([this] { log_->push_back("tween"); });
    } else if (updates_ == 2) {
      doomed_->destroy();
    }
  }

 private:
  class Doomed : public eng::Component {
   public:
    explicit Doomed(Log* log) : log_(log) {}
    void onDestroy() override { log_->push_back("sweep"); }
    Log* log_;
  };
  // Takes the probe as a pointer, so the probe must outlive the wait.
  static eng::Routine waitAFrame(PhaseProbe* self) {
    co_await eng::nextFrame();
    self->log_->push_back("routine");
  }
  Log* log_;
  int updates_ = 0;
  eng::SceneObject* doomed_ = nullptr;
};

TEST(FrameLoop, PhasesRunInOrderAndTheFrameIsDrawnLast) {
  Log log;
  eng::HeadlessDriver driver;
  eng::Engine& engine = driver.engine();
  eng::SceneObject& o = engine.createObject("probe");
  o.setSize({2, 2});
  o.setHitTest(true);
  o.setSprite("card");
  o.addComponent<PhaseProbe>(&log);
  driver.step(0.016f);  // start: routine begins waiting; update makes the tween and the doomed child
  log.clear();
  // Both events are given before the step: the press lands on the probe and the 40-pixel move
  // begins the drag within that frame.
  engine.input().pointerDown({360, 640});
  engine.input().pointerMove({400, 640});
  driver.step(0.016f);
  EXPECT_EQ(log, (Log{"input", "update", "routine", "tween", "sweep"}));
  ASSERT_NE(driver.renderer().findObject("probe"), nullptr);
  EXPECT_FLOAT_EQ(driver.renderer().findObject("probe")->worldRect.center().x, 1.0f);  // drawn after the tween
}

TEST(FrameLoop, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
  eng::HeadlessDriver driver;
  eng::Time& time = driver.engine().time();
  driver.advance(1.0);
  time.setTimeScale(5.0f);
  driver.advance(1.0);
  time.setTimeScale(0.0f);
  driver.advance(1.0);
  // One second at each scale gives 1 + 5 + 0 = 6 s of game time, against 3 s of real time. Frozen
  // frames still count: 3 x 60 = 180.
  EXPECT_NEAR(time.time(), 6.0, 1e-4);
  EXPECT_NEAR(time.realTime(), 3.0, 1e-4);
  EXPECT_EQ(time.frameCount(), 180u);
}

TEST(FrameLoop, BadTimeScalesAndFrameTimesAreRefused) {
  eng::ScopedLogCapture capture;
  eng::HeadlessDriver driver;
  eng::Engine& engine = driver.engine();
  engine.time().setTimeScale(-2.0f);
  engine.time().setTimeScale(NAN);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_TRUE(capture.contains("Time scale refused"));
  engine.frame(-1.0f);
  engine.frame(NAN);
  engine.frame(10.0f);
  // The negative and NaN frames add nothing, and the 10 s frame is cut to the limit, so the sum is
  // exactly one limit.
  EXPECT_NEAR(engine.time().realTime(), engine.maxDeltaTime, 1e-6);
}

}  // namespace
