/*
 * Checks the menu button that presents promoted games in turn, and the popup it opens. The tests
 * fill the list with Promote, load the menu and step the engine by hand, then compare the
 * controller's current tag with the button's picture, visibility and scale. The list usually has
 * to be filled before the menu's first frame, since the cycle starts there and an empty list ends
 * it. Losing the network hides the button, and an event from the web service announces a picture
 * that arrives later.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "shell/PopupBase.h"
#include "tests/promotion/PromotionScene.h"
#include "web/SOLShowGameOther.h"
#include "web/SOLWebService.h"
#include "web/WebConfig.h"

namespace cardolia_test {
namespace {

using VOK::CORE::SOLShowGameOther;

constexpr char kButton[] = "Canvas/Promotion/Button";

class PromotionButtonTest : public PromotionScene {
 protected:
  SOLShowGameOther& Controller() { return *Find("Canvas/Promotion").getComponent<SOLShowGameOther>(); }
  bool ButtonShown() { return Find(kButton).activeInHierarchy(); }
  bool PopupOpen() { return !Find("Canvas/PromotePopup").getComponent<VOK::PopupBase>()->IsHidden(); }
  // Loads the menu and runs its first frame, in which the cycle starts.
  void StartMenu() {
    driver.engine().loadScene("MainMenu");
    driver.step(kFrame);
    // The times used in the tests count from the end of this first frame.
    start = driver.engine().time().time();
  }
  double Since() { return driver.engine().time().time() - start; }
  // Steps whole frames until the given time since the start has been reached; a time already past
  // steps none. The 1e-9 keeps rounding from adding a frame when the time is met almost exactly.
  void RunUntil(double seconds) {
    while (Since() + 1e-9 < seconds) driver.step(kFrame);
  }
  double start = 0.0;
};

struct HiddenCase {
  const char* name;
  std::vector<PromotionScene::Promoted> games;
  bool reachable;
};

void PrintTo(const HiddenCase& c, std::ostream* out) { *out << c.name; }

class PromotionButtonHidden : public PromotionButtonTest, public ::testing::WithParamInterface<HiddenCase> {};

// Looking after each of the 300 frames catches a button that flashes up only briefly.
TEST_P(PromotionButtonHidden, NeverShowsWithoutAGamePictureAndNetwork) {
  Promote(GetParam().games);
  driver.http().setReachable(GetParam().reachable);
  StartMenu();
  for (int frame = 0; frame < 300; ++frame) {
    driver.step(kFrame);
    ASSERT_FALSE(ButtonShown()) << "frame " << frame;
  }
  // Asks the renderer as well, so the check does not rest on the scene's active flag alone.
  EXPECT_EQ(driver.renderer().findObject("Button"), nullptr);
}

// Each case takes away one thing the button needs: a game, a picture or the network. The false
// beside a game's name withholds its picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromotionButtonHidden,
    ::testing::Values(HiddenCase{"EmptyList", {}, true},
                      HiddenCase{"NoPictures", {{"Alpha", false}, {"Beta", false}}, true},
                      HiddenCase{"NoNetwork", {{"Alpha"}, {"Beta"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first frame has already found the list empty, and the cycle does not look again: after 20 s,
// more than four turns of 4.8 s, there is still no tag.
TEST_F(PromotionButtonTest, AnEmptyListEndsTheCycleAtOnceAndAListArrivingLaterIsNotPickedUp) {
  StartMenu();
  Promote({{"Alpha"}});
  RunUntil(20.0);
  EXPECT_TRUE(Controller().Tags().empty());
  EXPECT_EQ(Controller().TagGame(), "");
  EXPECT_FALSE(ButtonShown());
}

// A round keeps the list it read at its start. Omega is added during the first round, so that
// round still runs Alpha, Beta, Gamma and the second one ends with Omega.
TEST_F(PromotionButtonTest, CyclesThroughTheListEvery4_8SecondsAndReadsItAgainAfterTheLast) {
  Promote({{"Alpha"}, {"Beta"}, {"Gamma"}});
  StartMenu();
  ASSERT_TRUE(ButtonShown());
  // A game added now joins at the next round, in its place in the list.
  VOK::CORE::WebConfig::Instance().PromoteDic["Omega"] = VOK::CORE::WebConfig::Instance().PromoteDic["Alpha"];
  // Omega began as a copy of Alpha's entry, picture included, so it needs a name of its own to be
  // told apart.
  VOK::CORE::WebConfig::Instance().PromoteDic["Omega"].GameName = "Omega";
  const std::vector<std::string> expected = {"Alpha", "Beta", "Gamma", "Alpha", "Beta", "Gamma", "Omega", "Alpha"};
  std::vector<std::string> seen = {Controller().TagGame()};
  std::vector<double> changedAt = {0.0};
  while (seen.size() < expected.size()) {
    driver.step(kFrame);
    // A turn is noticed by its tag differing from the last one seen, so expected must not hold the
    // same game twice in a row.
    if (Controller().TagGame() == seen.back()) continue;
    seen.push_back(Controller().TagGame());
    changedAt.push_back(Since());
    EXPECT_EQ(Find(kButton).sprite(), SpriteOf(seen.back()));
    EXPECT_TRUE(ButtonShown());
  }
  EXPECT_EQ(seen, expected);
  // Changes are seen only at the end of a step, so a gap may differ from the show time by one
  // frame.
  for (std::size_t i = 1; i < changedAt.size(); ++i) {
    EXPECT_NEAR(changedAt[i] - changedAt[i - 1], SOLShowGameOther::kShowSeconds, kFrame + 1e-6) << "change " << i;
  }
}

// One frame is enough in both directions: the button does not wait for its next turn to come back.
TEST_F(PromotionButtonTest, HidesWhileTheNetworkIsLostAndComesBackWithIt) {
  Promote({{"Alpha"}});
  StartMenu();
  EXPECT_TRUE(ButtonShown());
  driver.http().setReachable(false);
  driver.step(kFrame);
  EXPECT_FALSE(ButtonShown());
  driver.http().setReachable(true);
  driver.step(kFrame);
  EXPECT_TRUE(ButtonShown());
}

// The swell takes one pulse from rest to the top and one more back, so the scale is at the top
// after 1 and 3 pulses and at rest after 2. Hiding ends it, and coming back starts a new one from
// rest.
TEST_F(PromotionButtonTest, SwellsWhileShownRestsWhileHiddenAndSwellsAgainWhenBack) {
  Promote({{"Alpha"}});
  StartMenu();
  // Samples are divided by this value, so 1 means the resting size whatever scale the scene gives
  // the button.
  const float rest = Find(kButton).localScale().x;
  // Samples the button's scale at each given time (seconds since the menu started).
  auto scalesAt = [&](std::initializer_list<double> times) {
    std::vector<float> scales;
    for (double t : times) {
      // Time cannot run backwards, so the times passed in have to rise.
      RunUntil(t);
      scales.push_back(Find(kButton).localScale().x / rest);
    }
    return scales;
  };
  const float top = SOLShowGameOther::kPulseScale;
  const double pulse = SOLShowGameOther::kPulseSeconds;
  const auto shown = scalesAt({pulse, 2 * pulse, 3 * pulse});
  EXPECT_NEAR(shown[0], top, 0.01f);
  EXPECT_NEAR(shown[1], 1.0f, 0.01f);
  EXPECT_NEAR(shown[2], top, 0.01f);
  driver.http().setReachable(false);
  const auto hidden = scalesAt({4 * pulse, 6 * pulse});
  EXPECT_FALSE(ButtonShown());
  // Compared without a tolerance: a hidden button is put back to its resting size, not left
  // somewhere in the swell.
  EXPECT_EQ(hidden, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_EQ(driver.engine().tweens().isTweening(Find(kButton)), false);
  driver.http().setReachable(true);
  driver.step(kFrame);
  // The new swell is timed from the return and not from the menu's start: it is under way after
  // half a pulse and at the top after a whole one.
  const double back = Since();
  const auto again = scalesAt({back + pulse * 0.5, back + pulse});
  EXPECT_GT(again[0], 1.01f);
  EXPECT_NEAR(again[1], top, 0.01f);
}

TEST_F(PromotionButtonTest, TappingOpensThePopupWithTheGameTheButtonStandsFor) {
  Promote({{"Alpha"}, {"Beta"}});
  StartMenu();
  // One second into the second turn, so the tag must have moved on from Alpha to Beta.
  RunUntil(SOLShowGameOther::kShowSeconds + 1.0);
  ASSERT_EQ(Controller().TagGame(), "Beta");
  // Starts the click counts below from zero: 1 for opening, 2 for the download and 3 for closing.
  driver.audio().clear();
  Tap(kButton);
  driver.advance(0.5);
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(Find("Canvas/PromotePopup/Window/Panel/Icon").sprite(), SpriteOf("Beta"));
  EXPECT_EQ(Find("Canvas/PromotePopup/Window/Panel/Description").text()->value(), DescriptionOf("Beta"));
  EXPECT_EQ(Clicks(), 1);
  Tap("Canvas/PromotePopup/Window/Panel/Download");
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.test/Beta"});
  EXPECT_EQ(Clicks(), 2);
  Tap("Canvas/PromotePopup/Window/Panel/Close");
  driver.advance(0.5);
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(Clicks(), 3);
}

// Picture and game are followed separately. During Beta's turn the button and the popup keep
// Alpha's picture, while the tag, the description and the address are Beta's.
TEST_F(PromotionButtonTest, AGameWithoutPictureKeepsThePreviousPictureButOpensItsOwnPage) {
  Promote({{"Alpha"}, {"Beta", false}});
  StartMenu();
  RunUntil(SOLShowGameOther::kShowSeconds + 1.0);
  ASSERT_EQ(Controller().TagGame(), "Beta");
  EXPECT_EQ(Find(kButton).sprite(), SpriteOf("Alpha"));
  Tap(kButton);
  driver.advance(0.5);
  EXPECT_EQ(Find("Canvas/PromotePopup/Window/Panel/Icon").sprite(), SpriteOf("Alpha"));
  EXPECT_EQ(Find("Canvas/PromotePopup/Window/Panel/Description").text()->value(), DescriptionOf("Beta"));
  Tap("Canvas/PromotePopup/Window/Panel/Download");
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.test/Beta"});
}

TEST_F(PromotionButtonTest, AnArrivingPictureShowsAtOnceAndTheMenuStopsListeningWhenLeft) {
  VOK::CORE::SOLWebService* client = VOK::CORE::SOLWebService::Instance();  // starts from an empty list
  ASSERT_NE(client, nullptr);
  Promote({{"Alpha", false}});
  StartMenu();
  EXPECT_FALSE(ButtonShown());
  auto& alpha = VOK::CORE::WebConfig::Instance().PromoteDic["Alpha"];
  alpha.ImageData = std::make_shared<const eng::Image>(eng::Image{1, 1, {9, 9, 9, 255}});
  // Raised by hand in place of a finished download. The button must appear in the next frame, well
  // before a turn of 4.8 s is over.
  client->onResourcePromoteReady.raise("Alpha");
  driver.step(kFrame);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(Find(kButton).sprite(), SpriteOf("Alpha"));
  const std::size_t listening = client->onResourcePromoteReady.size();
  driver.engine().loadScene("ExitPopup");
  driver.step(kFrame);
  // Leaving the menu must remove exactly its own listener; one left behind would be called on a
  // destroyed object by the raise below.
  EXPECT_EQ(client->onResourcePromoteReady.size(), listening - 1);
  client->onResourcePromoteReady.raise("Alpha");  // reaches no destroyed button
}

}  // namespace
}  // namespace cardolia_test
