/*
 * Checks that GameResolutionChange announces a new screen size through its three events, in a
 * fixed order and once per change. A headless driver supplies the screen and the frames, and
 * resizing it is what sets the service off. Listener turns each event into a line of text in one
 * shared list, so a test can compare order and values together. The driver is created before the
 * service is asked for.
 */
#include "layout/GameResolutionChange.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"

namespace VOK {
namespace {

// Records every announcement of the service in the order it arrives.
class Listener {
 public:
  // One handler per event, all writing to the same list: the order of the calls there is the order
  // of the announcements, not of these subscriptions.
  explicit Listener(GameResolutionChange& service) : _service(service) {
    _service.ChangeAllGameResolution.subscribe(this, &Listener::All);
    _service.ChangeGameResolution.subscribe(this, &Listener::Game);
    _service.UpdateResolution.subscribe(this, &Listener::Update);
  }
  // Each handler is removed by the same object and method it was added with. Locals are destroyed
  // in reverse order, so a listener declared after the driver unsubscribes before the driver goes.
  ~Listener() {
    _service.ChangeAllGameResolution.unsubscribe(this, &Listener::All);
    _service.ChangeGameResolution.unsubscribe(this, &Listener::Game);
    _service.UpdateResolution.unsubscribe(this, &Listener::Update);
  }
  void All(bool value) { calls.push_back(std::string("all ") + (value ? "true" : "false")); }
  void Game(bool value) { calls.push_back(std::string("game ") + (value ? "true" : "false")); }
  void Update(Resolution r) { calls.push_back(r == Resolution::Landscape ? "update Landscape" : "update Portrait"); }

  std::vector<std::string> calls;

 private:
  GameResolutionChange& _service;
};

using Calls = std::vector<std::string>;

TEST(GameResolutionChange, IsOnePersistentServiceNamedAfterItsClass) {
  eng::HeadlessDriver driver;
  GameResolutionChange* service = GameResolutionChange::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(GameResolutionChange::Instance(), service);
  EXPECT_EQ(service->object().name(), "GameResolutionChange");
  EXPECT_TRUE(service->object().persistent());
}

// The first size counts as the starting point, not as a change, even after half a second of
// frames.
TEST(GameResolutionChange, StartingInLandscapeRaisesNothing) {
  eng::HeadlessDriver driver(1280, 720);
  Listener listener(*GameResolutionChange::Instance());
  driver.advance(0.5);
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_EQ(GameResolutionChange::Instance()->GetCurrentResolution(), (std::pair<float, float>{1280, 720}));
}

// A new size for a 720 x 1280 screen and the text expected from the last of the three events.
struct ResizeCase {
  int width, height;
  const char* update;
};

class GameResolutionChangeResize : public ::testing::TestWithParam<ResizeCase> {};

// The list is checked straight after resize, with no step between, so the announcements must be
// out by the time resize returns.
TEST_P(GameResolutionChangeResize, AnnouncesAllThreeEventsInOrderWithinOneFrame) {
  const ResizeCase c = GetParam();
  eng::HeadlessDriver driver(720, 1280);
  Listener listener(*GameResolutionChange::Instance());
  driver.step(0.016f);
  driver.resize(c.width, c.height);
  EXPECT_EQ(listener.calls, (Calls{"all true", "game true", c.update}));
  driver.advance(0.5);
  EXPECT_EQ(listener.calls.size(), 3u);  // nothing more while the size stays
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameResolutionChangeResize,
                         ::testing::Values(ResizeCase{1280, 720, "update Landscape"},  // turned
                                           ResizeCase{800, 1400, "update Portrait"},   // resized, same way up
                                           ResizeCase{900, 900, "update Portrait"},    // square
                                           ResizeCase{901, 900, "update Landscape"}));

// Only UpdateResolution gets a handler here; the two events before it have none and must not stop
// it from being raised.
TEST(GameResolutionChange, AnEventWithoutSubscribersIsSkippedAndTheOthersStillRaised) {
  eng::HeadlessDriver driver(720, 1280);
  GameResolutionChange& service = *GameResolutionChange::Instance();
  std::vector<Resolution> updates;
  service.UpdateResolution.add([&](Resolution r) { updates.push_back(r); });
  driver.resize(1280, 720);
  driver.resize(720, 1280);
  EXPECT_EQ(updates, (std::vector<Resolution>{Resolution::Landscape, Resolution::Portrait}));
  EXPECT_EQ(service.GetResolution(), Resolution::Portrait);
}

TEST(GameResolutionChange, UnsubscribedHandlersHearNothingAndRemovingAnAbsentOneDoesNothing) {
  eng::HeadlessDriver driver(720, 1280);
  GameResolutionChange& service = *GameResolutionChange::Instance();
  auto gone = std::make_unique<Listener>(service);
  Listener listener(service);
  gone.reset();
  // The listener is subscribed here with All, so the pair with Game matches nothing and All stays.
  service.ChangeAllGameResolution.unsubscribe(&listener, &Listener::Game);  // never subscribed this way
  driver.resize(1280, 720);
  EXPECT_EQ(listener.calls, (Calls{"all true", "game true", "update Landscape"}));
  // Two handlers were added to this event; the destroyed listener removed its own and the
  // mismatched call removed none.
  EXPECT_EQ(service.ChangeAllGameResolution.size(), 1u);
}

// The numbers are pinned too, so reordering the enumerators fails here.
TEST(Resolution, LandscapeOnlyWhenWiderThanTall) {
  EXPECT_EQ(ResolutionOf(1280, 720), Resolution::Landscape);
  EXPECT_EQ(ResolutionOf(720, 1280), Resolution::Portrait);
  EXPECT_EQ(ResolutionOf(500, 500), Resolution::Portrait);
  EXPECT_EQ(static_cast<int>(Resolution::Portrait), 0);
  EXPECT_EQ(static_cast<int>(Resolution::Landscape), 1);
}

}  // namespace
}  // namespace VOK
