/*
 * Checks when the engine may skip drawing a frame and how long its loop may sleep. Drawing is
 * judged by the renderer's frame count before and after a step, sleeping by idleSeconds(), which
 * gives zero for "run at once", kNoWake for "nothing is due", or the real seconds to the nearest
 * timed thing. Both need a settled scene, so the tests first run two frames to use up the picture
 * change of the set-up. Where a test really sleeps, it passes the slept time to frame() as well,
 * so that it is not cut off as a hitch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneRevision.h"

namespace {

using eng::Engine;
using eng::SceneObject;

// The members are public because the case tables reach them through an IdleFrameTest reference,
// which protected access would refuse inside the derived test classes.
class IdleFrameTest : public ::testing::Test {
 public:
  IdleFrameTest() {
    card_ = &engine().createObject("card");
    card_->setSize({1, 1.4f});
    card_->setSprite("card");
    label_ = &engine().createObject("label");
    label_->addText().setValue("00:00");
    hidden_ = &engine().createObject("popup");
    hidden_->setLocalScale(0.0f);
    // The icon is active and has a sprite, but its parent's zero scale leaves nothing of it to
    // see. It stands for changes that must not cause drawing.
    icon_ = &engine().createObject("icon", hidden_);
    icon_->setSize({1, 1});
    icon_->setSprite("icon");
    engine().setSkipUnchangedFrames(true);
    driver_.step(1.0f / 60.0f);
    driver_.step(1.0f / 60.0f);  // the change of the first frame is over
  }
  Engine& engine() { return driver_.engine(); }
  // Frames the renderer got during one more frame.
  std::size_t drawnByOneFrame() {
    // A difference is used because the renderer's count runs on through the whole test: 0 means
    // the frame was skipped, 1 that it was drawn.
    const std::size_t before = driver_.renderer().framesDrawn();
    driver_.step(1.0f / 60.0f);
    return driver_.renderer().framesDrawn() - before;
  }

  eng::HeadlessDriver driver_;
  // The engine owns these objects; the pointers hold while nothing here destroys them or loads
  // another scene.
  SceneObject* card_ = nullptr;
  SceneObject* label_ = nullptr;
  SceneObject* hidden_ = nullptr;
  SceneObject* icon_ = nullptr;
};

TEST_F(IdleFrameTest, OnlyAChangeOnTheScreenIsDrawn) {
  struct Case {
    const char* what;
    std::function<void(IdleFrameTest&)> change;
    std::size_t drawn;
  };
  // The cases share one scene and run in this order, each starting from what the one before left.
  // The last must reactivate the card that the case before it hid.
  const std::vector<Case> cases = {
      {"nothing", [](IdleFrameTest&) {}, 0},
      {"a move", [](IdleFrameTest& t) { t.card_->setLocalPosition({0.5f, 0}); }, 1},
      {"a turn", [](IdleFrameTest& t) { t.card_->setLocalRotation({0, 0, 10}); }, 1},
      {"a new picture", [](IdleFrameTest& t) { t.card_->setSprite("back"); }, 1},
      {"a tint", [](IdleFrameTest& t) { t.card_->setTint({1, 0, 0, 1}); }, 1},
      {"a new text", [](IdleFrameTest& t) { t.label_->text()->setValue("00:01"); }, 1},
      {"a resize", [](IdleFrameTest& t) { t.engine().setScreenSize(1280, 720); }, 1},
      {"a redraw asked for", [](IdleFrameTest& t) { t.engine().requestRedraw(); }, 1},
      {"the same values again", [](IdleFrameTest& t) {
         t.card_->setLocalPosition(t.card_->localPosition());
         t.card_->setSprite(t.card_->sprite());
         t.label_->text()->setValue(t.label_->text()->value());
       }, 0},
      {"a change under a zero scale", [](IdleFrameTest& t) { t.icon_->setSprite("other"); }, 0},
      {"a hidden object", [](IdleFrameTest& t) { t.card_->setActive(false); }, 1},
      {"a sprite moved off the screen and on along it",
       [](IdleFrameTest& t) {
         t.card_->setActive(true);
         // Leaving the screen does change the picture, so that frame is run inside the case. Only
         // the move from 100 to 200, both out of view, is then measured.
         t.card_->setLocalPosition({100, 0});
         t.driver_.step(1.0f / 60.0f);
         t.card_->setLocalPosition({200, 0});
       },
       0},
  };
  for (const auto& c : cases) {
    c.change(*this);
    EXPECT_EQ(drawnByOneFrame(), c.drawn) << c.what;
    // A change is drawn once: the frame after it must be skipped again, whatever the case.
    EXPECT_EQ(drawnByOneFrame(), 0u) << "the frame after " << c.what;
  }
}

TEST_F(IdleFrameTest, EveryFrameIsDrawnUnlessAsked) {
  engine().setSkipUnchangedFrames(false);
  EXPECT_EQ(drawnByOneFrame(), 1u);
  EXPECT_EQ(drawnByOneFrame(), 1u);
}

TEST_F(IdleFrameTest, SettingAValueItAlreadyHasLeavesTheRevision) {
  // The revision is read through a static call, so only its growth from here is compared, never an
  // absolute number.
  const auto before = eng::SceneRevision::current();
  card_->setLocalScale(card_->localScale());
  card_->setTint(card_->tint());
  // The size given in the fixture's constructor, so nothing changes.
  card_->setSize({1, 1.4f});
  label_->text()->setFontSize(label_->text()->fontSize());
  EXPECT_EQ(eng::SceneRevision::current(), before);
  card_->setLocalScale(2.0f);
  EXPECT_GT(eng::SceneRevision::current(), before);
}

// Counts game time, so the time scale stretches or freezes it.
eng::Routine waitGame(double seconds) { co_await eng::waitSeconds(seconds); }
// Counts real time and runs on while game time is frozen.
eng::Routine waitReal(double seconds) { co_await eng::waitRealSeconds(seconds); }
eng::Routine waitFrames() {
  for (;;) co_await eng::nextFrame();
}
// A condition can turn true at any moment, so it must be asked each frame and the loop cannot
// sleep.
eng::Routine waitNever() { co_await eng::waitUntil([] { return false; }); }
// The timed wait sits one level down; the wake has to be found through the outer routine.
eng::Routine waitInside(double seconds) { co_await waitGame(seconds); }

TEST_F(IdleFrameTest, TheNextWakeIsTheNearestTimedThing) {
  struct Case {
    const char* what;
    std::function<void(IdleFrameTest&)> start;
    // Real seconds from the start of the thing to its wake, before the two frames that the loop
    // below runs.
    double wake;
  };
  const double none = Engine::kNoWake;
  const std::vector<Case> cases = {
      {"nothing", [](IdleFrameTest&) {}, none},
      {"a game-time wait", [](IdleFrameTest& t) { t.engine().routines().start(waitGame(1.5)); }, 1.5},
      {"a game-time wait at half speed",
       [](IdleFrameTest& t) {
         // At half speed 1.5 s of game time take 1.5 / 0.5 = 3.0 s of real time.
         t.engine().time().setTimeScale(0.5f);
         t.engine().routines().start(waitGame(1.5));
       },
       3.0},
      {"a game-time wait with time frozen",
       [](IdleFrameTest& t) {
         // With game time frozen the wait can never end, so there is nothing to wake for.
         t.engine().time().setTimeScale(0.0f);
         t.engine().routines().start(waitGame(1.5));
       },
       none},
      {"a real-time wait with time frozen",
       [](IdleFrameTest& t) {
         t.engine().time().setTimeScale(0.0f);
         t.engine().routines().start(waitReal(0.25));
       },
       0.25},
      {"the nearer of two waits",
       [](IdleFrameTest& t) {
         t.engine().routines().start(waitGame(2.0));
         t.engine().routines().start(waitReal(0.75));
       },
       0.75},
      {"a sub-routine's wait", [](IdleFrameTest& t) { t.engine().routines().start(waitInside(0.5)); }, 0.5},
      {"a frame wait", [](IdleFrameTest& t) { t.engine().routines().start(waitFrames()); }, 0.0},
      {"a condition", [](IdleFrameTest& t) { t.engine().routines().start(waitNever()); }, 0.0},
      {"a visible tween", [](IdleFrameTest& t) { t.engine().tweens().move(*t.card_, {1, 0}, 0.4f); }, 0.0},
      {"a tween waiting out its delay",
       [](IdleFrameTest& t) { t.engine().tweens().move(*t.card_, {1, 0}, 0.4f).setDelay(0.6f); },
       0.6},
      {"a tween under a zero scale ends",
       [](IdleFrameTest& t) { t.engine().tweens().scale(*t.icon_, {2, 2}, 0.8f); },
       0.8},
      {"a tween on an inactive object ends",
       [](IdleFrameTest& t) {
         // Nothing of this tween can be seen, so the loop may sleep until it ends. The same holds
         // under a zero scale, unless the tween opens that scale itself.
         t.card_->setActive(false);
         t.engine().tweens().move(*t.card_, {1, 0}, 0.3f);
       },
       0.3},
      {"a zero scale opening up", [](IdleFrameTest& t) { t.engine().tweens().scale(*t.hidden_, {1, 1}, 0.5f); },
       0.0},
      {"a value tween", [](IdleFrameTest& t) {
         // A value tween hands its progress to a callback, so it needs every frame even though its
         // icon cannot be seen.
         t.engine().tweens().value(*t.icon_, 0, 0.0f, 1.0f, 0.5f, [](float) {});
       }, 0.0},
      {"a pending HTTP request",
       [](IdleFrameTest& t) { t.driver_.http().get({"http://127.0.0.1/x"}, [](const eng::HttpResponse&) {}); },
       0.0},
  };
  for (const auto& c : cases) {
    // Clears what the last case left: routines, tweens, time scale, the hidden card and any
    // pending request. A leftover could be nearer than the case's own wake and hide it. The two
    // steps then use up the redraws this causes.
    engine().routines().stopAll();
    engine().tweens().stopAll(false);
    engine().time().setTimeScale(1.0f);
    card_->setActive(true);
    driver_.http().failAll("reset");
    driver_.step(1.0f / 60.0f);
    driver_.step(1.0f / 60.0f);
    c.start(*this);
    driver_.step(1.0f / 60.0f);
    driver_.step(1.0f / 60.0f);  // a change to the picture in the first frame is over
    // Zero and kNoWake do not shrink as time passes, so they are compared exactly. A timed wake
    // has run down: 1.5 s leaves 1.5 - 2/60 = 1.4667 s.
    if (c.wake == none || c.wake == 0.0) {
      EXPECT_EQ(engine().idleSeconds(), c.wake) << c.what;
    } else {
      // Two frames of 1/60 s of real time have run since the start.
      EXPECT_NEAR(engine().idleSeconds(), c.wake - 2.0 / 60.0, 1e-4) << c.what;
    }
  }
}

TEST_F(IdleFrameTest, ASceneToLoadWakesAtOnce) {
  engine().scenes().add("next", [](Engine& e) { e.createObject("Board"); });
  // Registering a scene is not a reason to wake; only asking for it is.
  EXPECT_EQ(engine().idleSeconds(), Engine::kNoWake);
  engine().loadScene("next");
  EXPECT_EQ(engine().idleSeconds(), 0.0);
}

// Loads the next scene when its wait is over, in a frame whose picture does not change.
eng::Routine loadAfter(Engine* engine, double seconds) {
  co_await eng::waitSeconds(seconds);
  // This only asks for the scene; it is loaded at the end of the same frame.
  engine->loadScene("next");
}

// Counts start calls in an int that the test owns and that must outlive the component.
struct Starts : eng::Component {
  explicit Starts(int* started) : started_(started) {}
  void start() override { ++*started_; }
  int* started_;
};

// Returns the board so that a case can add a controller to it.
SceneObject& showBoard(Engine& e) {
  SceneObject& board = e.createObject("Board");
  board.setSize({2, 1});
  board.setSprite("board");
  return board;
}

// A scene loaded at the end of a frame is neither drawn nor started yet: the loop must not sleep
// on the old picture until some unrelated wake.
TEST(IdleFrame, ASceneLoadedAtTheEndOfAFrameRunsInTheNextOne) {
  struct Case {
    const char* what;
    std::function<void(Engine&, int*)> build;
  };
  const std::vector<Case> cases = {
      {"pictures only", [](Engine& e, int*) { showBoard(e); }},
      {"a controller", [](Engine& e, int* started) { showBoard(e).addComponent<Starts>(started); }},
      {"a controller, no picture", [](Engine& e, int* started) {
         e.createObject("Logic").addComponent<Starts>(started);
       }},
  };
  for (const auto& c : cases) {
    eng::HeadlessDriver driver;
    Engine& engine = driver.engine();
    engine.setSkipUnchangedFrames(true);
    int started = 0;
    // Captures the case and the counter by reference, which is sound because the scene is built
    // within this pass of the loop.
    engine.scenes().add("next", [&](Engine& e) { c.build(e, &started); });
    SceneObject& splash = engine.createObject("Splash");
    splash.setSize({1, 1});
    splash.setSprite("splash");
    engine.routines().start(loadAfter(&engine, 0.5));
    engine.frame(1.0f / 60.0f);
    engine.frame(1.0f / 60.0f);  // the first picture is over
    const double sleep = engine.idleSeconds();
    EXPECT_NEAR(sleep, 0.5 - 2.0 / 60.0, 1e-4) << c.what;
    // The second argument marks the whole 0.4667 s as slept. Without it the frame would be cut to
    // 1/3 s, the wait would stand at about 0.3667 of 0.5 s, and the scene would not load.
    engine.frame(static_cast<float>(sleep), static_cast<float>(sleep));  // loads "next" at its end
    ASSERT_EQ(engine.sceneName(), "next") << c.what;
    EXPECT_EQ(engine.idleSeconds(), 0.0) << c.what;
    const std::size_t drawn = driver.renderer().framesDrawn();
    engine.frame(1.0f / 60.0f);
    // This holds for the case without a picture too, since the splash vanishing is itself a
    // change.
    EXPECT_EQ(driver.renderer().framesDrawn(), drawn + 1) << c.what << ": the new scene is shown";
    // Made a std::string so that the text is compared, not two pointers.
    EXPECT_EQ(started, c.what == std::string("pictures only") ? 0 : 1) << c.what;
  }
}

TEST(IdleFrame, AComponentAddedBetweenFramesStartsInTheNextOne) {
  eng::HeadlessDriver driver;
  Engine& engine = driver.engine();
  engine.setSkipUnchangedFrames(true);
  SceneObject& logic = engine.createObject("Logic");
  engine.frame(1.0f / 60.0f);
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(engine.idleSeconds(), Engine::kNoWake);
  int started = 0;
  logic.addComponent<Starts>(&started);
  // The component has no picture, so it is the start still due that forbids sleep. Once started it
  // asks for nothing more.
  EXPECT_EQ(engine.idleSeconds(), 0.0);
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(engine.idleSeconds(), Engine::kNoWake);
}

// An HTTP client that asks to be polled again after a given time.
struct PolledLater : eng::HttpClient {
  // Reads the time through a pointer, so the test can change the answer after the engine has taken
  // ownership of the client.
  explicit PolledLater(double* next) : next_(next) {}
  RequestId get(eng::HttpRequest, Callback) override { return 1; }
  void cancel(RequestId) override {}
  void poll() override {}
  bool reachable() const override { return false; }
  // Busy follows from the same value: any time below kNoPoll means there is something to poll for.
  bool busy() const override { return *next_ < kNoPoll; }
  double secondsToNextPoll() const override { return *next_; }
  double* next_;
};

TEST(IdleFrame, TheLoopWakesForTheHttpClientsNextPoll) {
  double next = eng::HttpClient::kNoPoll;
  eng::EnginePorts ports;
  ports.http = std::make_unique<PolledLater>(&next);
  Engine engine(std::move(ports));
  engine.setSkipUnchangedFrames(true);
  engine.routines().start(waitReal(0.5));
  engine.frame(1.0f / 60.0f);
  engine.frame(1.0f / 60.0f);
  // No frame runs inside this loop, so the routine's remainder stays at 0.4667 s. Polls at 0.05
  // and 0 s are nearer and win; 2.0 s and kNoPoll leave the routine as the next wake.
  for (const double poll : {eng::HttpClient::kNoPoll, 0.05, 0.0, 2.0}) {
    next = poll;
    const double routine = 0.5 - 2.0 / 60.0;
    EXPECT_NEAR(engine.idleSeconds(), std::min(poll, routine), 1e-4) << "next poll in " << poll << " s";
  }
}

TEST(IdleFrame, TimeSleptOnPurposeIsNotClampedAsAHitch) {
  struct Case {
    float dt, idle, advanced;
  };
  const float clamp = 1.0f / 3.0f;
  // Slept time counts in full and only the rest is limited to 1/3 s: 2.0 s with 1.0 s idle gives
  // 1.0 + 1/3. Idle time beyond the frame's length counts as that length, so 0.5 s stays 0.5 s,
  // and negative idle time counts as none.
  for (const Case& c : {Case{2.0f, 0.0f, clamp}, Case{2.0f, 1.9f, 2.0f}, Case{2.0f, 1.0f, 1.0f + clamp},
                        Case{0.5f, 3.0f, 0.5f}, Case{0.1f, -1.0f, 0.1f}}) {
    eng::HeadlessDriver driver;
    Engine& engine = driver.engine();
    const double before = engine.time().time();
    engine.frame(c.dt, c.idle);
    EXPECT_NEAR(engine.time().time() - before, c.advanced, 1e-5) << c.dt << " s with " << c.idle << " s idle";
  }
}

TEST(IdleFrame, ARoutineWaitEndsOnTimeAfterOneLongSleep) {
  eng::HeadlessDriver driver;
  Engine& engine = driver.engine();
  int ticks = 0;
  // C++ has no local functions, so a static member of a local struct holds the routine.
  struct Clock {
    static eng::Routine tick(int* ticks) {
      for (;;) {
        co_await eng::waitSeconds(1.0);
        ++*ticks;
      }
    }
  };
  engine.routines().start(Clock::tick(&ticks));
  engine.frame(1.0f / 60.0f);
  engine.frame(1.0f / 60.0f);  // the first frame's picture is new
  for (int second = 1; second <= 3; ++second) {
    // The first sleep is 1 - 2/60 s. One frame of exactly the reported length must end the wait,
    // so a wake reported too early would leave the count behind.
    const double sleep = engine.idleSeconds();
    engine.frame(static_cast<float>(sleep), static_cast<float>(sleep));
    EXPECT_EQ(ticks, second) << "after sleeping " << sleep << " s";
  }
}

TEST(IdleFrame, EachLoadedSceneIsAnnouncedOnceBuilt) {
  eng::HeadlessDriver driver;
  Engine& engine = driver.engine();
  std::vector<std::string> seen;
  engine.scenes().add("menu", [](Engine& e) { e.createObject("Logo"); });
  engine.scenes().add("play", [](Engine& e) { e.createObject("Board"); });
  engine.onSceneLoaded.add([&] {
    // Looks up both objects to show that the scene is built before it is announced and that the
    // objects of the previous one are gone.
    seen.push_back(engine.sceneName() + (engine.find("Logo") ? "+Logo" : "") + (engine.find("Board") ? "+Board" : ""));
  });
  engine.loadScene("menu");
  driver.step(0.1f);
  // A further frame in the same scene must not announce it again.
  driver.step(0.1f);
  engine.loadScene("play");
  driver.step(0.1f);
  // No scene of this name was registered, so nothing is announced.
  engine.loadScene("missing");
  driver.step(0.1f);
  EXPECT_EQ(seen, (std::vector<std::string>{"menu+Logo", "play+Board"}));
}

}  // namespace
