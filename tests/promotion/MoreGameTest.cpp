/*
 * Checks the popup that shows three other games at a time and swaps them in a carousel. The
 * fixture finds the popup's objects by scene path and compares what the slots draw with the
 * component's own lists, one for the games showing and one for the queue. The tests step the
 * engine by hand, which lets them time the changes to within a frame. The link tests wait for a
 * slot to change, tap it and read which address was opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/scene/SceneObject.h"
#include "shell/GameConfig.h"
#include "tests/promotion/PromotionScene.h"
#include "web/MoreGame.h"
#include "web/NameMoreGame.h"

namespace cardolia_test {
namespace {

using VOK::CORE::MoreGame;

constexpr char kPopup[] = "Canvas/MoreGamePopup";

class MoreGameTest : public PromotionScene {
 protected:
  // The component is dereferenced unchecked, so a scene that holds the popup must be loaded first.
  MoreGame& Popup() { return *Find(kPopup).getComponent<MoreGame>(); }
  std::string Slot(int slot, const std::string& part) {
    return std::string(kPopup) + "/Window/Panel/Slot" + std::to_string(slot) + "/" + part;
  }
  // The children of Icons are taken in game order, so the game's index picks its picture.
  std::string IconOf(int game) {
    return Find(std::string(kPopup) + "/Window/Panel/Icons").child(static_cast<std::size_t>(game))->sprite();
  }
  void ExpectSlotShows(int slot, int game) {
    EXPECT_EQ(Find(Slot(slot, "Icon")).sprite(), IconOf(game)) << "slot " << slot;
    EXPECT_EQ(Find(Slot(slot, "Name")).text()->value(), Popup().NameOf(game)) << "slot " << slot;
  }
  // Besides not being hidden, the panel must be above 0.99 of full size, so a popup still growing
  // does not count as open.
  bool IsOpen() { return !Popup().IsHidden() && Find(std::string(kPopup) + "/Window/Panel").localScale().x > 0.99f; }
};

// Slot i starts with game i, and showing and queue together cover games 0 to 5. The lists are
// filled while the popup is still hidden.
TEST_F(MoreGameTest, StartsWithTheFirstThreeGamesAndTheOtherThreeQueued) {
  driver.engine().loadScene("MainMenu");
  driver.step(kFrame);
  EXPECT_EQ(Popup().IndexShowing(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Popup().IndexQueue(), (std::vector<int>{3, 4, 5}));
  for (int slot = 0; slot < MoreGame::kSlotCount; ++slot) ExpectSlotShows(slot, slot);
  EXPECT_TRUE(Popup().IsHidden());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
}

TEST_F(MoreGameTest, TheMenuButtonOpensThePopupAndItsCloseButtonClosesIt) {
  OpenMenu();
  Tap("Canvas/ButtonStrip/MoreGames");
  driver.advance(0.5);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(Clicks(), 1);
  Tap(std::string(kPopup) + "/Window/Panel/Close");
  driver.advance(0.5);
  EXPECT_TRUE(Popup().IsHidden());
  EXPECT_EQ(Clicks(), 2);
  EXPECT_FALSE(logs.contains("no more-games screen"));
}

// A change is noticed only after a whole step, so the measured time may be one frame off; the
// extra 1e-6 takes up floating-point rounding.
bool IsPulseLength(double seconds) {
  constexpr double kPulses[] = {4.0, 4.8, 5.6, 6.4};
  return std::any_of(std::begin(kPulses), std::end(kPulses), [seconds](double d) { return std::abs(seconds - d) <= PromotionScene::kFrame + 1e-6; });
}

// Each slot keeps a game for one pulse of 4, 4.8, 5.6 or 6.4 s; a new game never is one that
// another slot shows, and after three changes the queue holds the three games off screen.
TEST_F(MoreGameTest, EachSlotChangesAfterAPulseToAGameNoOtherSlotShows) {
  driver.engine().loadScene("MainMenu");
  driver.step(kFrame);
  std::vector<int> shown = Popup().IndexShowing();
  // Each slot has its own clock, set here after the first frame and again whenever that slot
  // changes.
  std::vector<double> since(MoreGame::kSlotCount, driver.engine().time().time());
  std::vector<int> changes(MoreGame::kSlotCount, 0);
  float largest = 0.0f;
  for (int frame = 0; frame < 1200; ++frame) {
    driver.step(kFrame);
    largest = std::max(largest, Find(Slot(0, "Icon")).localScale().x);
    const std::vector<int>& now = Popup().IndexShowing();
    const std::vector<int>& queue = Popup().IndexQueue();
    // A set drops duplicates, so equal sizes mean that the slots show different games.
    ASSERT_EQ(std::set<int>(now.begin(), now.end()).size(), now.size()) << "frame " << frame;
    for (int game : now) ASSERT_EQ(std::count(queue.begin(), queue.end(), game), 0) << "frame " << frame;
    // shown still holds the frame before, so an entry that differs is a slot that changed in this
    // step.
    for (std::size_t slot = 0; slot < now.size(); ++slot) {
      if (now[slot] == shown[slot]) continue;
      const double time = driver.engine().time().time();
      EXPECT_TRUE(IsPulseLength(time - since[slot])) << "slot " << slot << " held a game " << time - since[slot] << " s";
      ExpectSlotShows(static_cast<int>(slot), now[slot]);
      since[slot] = time;
      ++changes[slot];
      // Two of the shortest pulses take 8 s, more than the longest single one of 6.4 s, so each
      // slot changes once before any changes twice. The first three changes therefore send games
      // 0, 1 and 2 to the queue.
      if (changes[0] + changes[1] + changes[2] == 3) {
        EXPECT_EQ(queue, (std::vector<int>{0, 1, 2}));
      }
    }
    shown = now;
  }
  // Eight changes at the longest pulse of 6.4 s take 51.2 s, which the 1200 steps must cover if
  // the frame length is ever altered.
  for (int count : changes) EXPECT_GE(count, 8);
  // A frame need not fall exactly on the peak of the swell, hence the tolerance.
  EXPECT_NEAR(largest, MoreGame::kPulseScale, 0.01f);
}

struct LinkCase {
  int slot;
  const char* button;
};

// gtest finds this overload through the argument's namespace and prints the case readably when a
// check fails.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << "slot " << c.slot << " " << c.button; }

class MoreGameLinks : public MoreGameTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MoreGameLinks, ASlotOpensTheAddressOfTheGameItShowsAfterTheCarouselMoved) {
  OpenMenu();
  // A slot's first change, within its longest pulse, always brings one of the queued games 3-5.
  const auto slot = static_cast<std::size_t>(GetParam().slot);
  // Waits for up to 70 * 0.1 = 7 s, more than the longest pulse of 6.4 s. Moving past games 0 to 2
  // matters because there slot and game have the same index, and a link chosen by slot would pass
  // unnoticed.
  for (int i = 0; i < 70 && Popup().IndexShowing()[slot] < 3; ++i) driver.advance(0.1);
  Tap("Canvas/ButtonStrip/MoreGames");
  driver.advance(0.5);
  ASSERT_TRUE(IsOpen());
  // Read only now, right before the tap, because the slot may have changed again while the popup
  // opened.
  const int game = Popup().IndexShowing()[slot];
  ASSERT_GE(game, 3);
  Tap(Slot(GetParam().slot, GetParam().button));
  const auto& links = VOK::GameConfig::KEY_LINK::KEY_LINK_MORE_GAME();
  // The links are indexed by game, so their number has to match the number of games before one is
  // picked.
  ASSERT_EQ(links.size(), static_cast<std::size_t>(VOK::CORE::kNameMoreGameCount));
  EXPECT_EQ(Opened(), std::vector<std::string>{links[static_cast<std::size_t>(game)]});
}

// The generator builds names such as Slot0Icon; gtest requires them to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Slots, MoreGameLinks,
                         ::testing::Values(LinkCase{0, "Icon"}, LinkCase{0, "Download"}, LinkCase{1, "Icon"},
                                           LinkCase{1, "Download"}, LinkCase{2, "Icon"}, LinkCase{2, "Download"}),
                         [](const auto& info) { return "Slot" + std::to_string(info.param.slot) + info.param.button; });

}  // namespace
}  // namespace cardolia_test
