/*
 * Opens the Spider screen with the winnability option on and checks the dot and the tracker behind
 * it against boards whose outcome is known. A test prepares a deal or a saved layout, opens the
 * screen and calls AwaitVerdict before it reads the tracker, because the answer comes from a
 * worker rather than from the frame that asked. The switch and the solution replay are checked the
 * other way round: frames are stepped and the dot has to stay hidden.
 */
#include "spider_play/SPIWinnability.h"


#include "shell/PlayerOptions.h"
#include "spider_play/SPINewGame.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

using PLAY::Winnable;

class SPIWinnabilityTest : public SPIScreenTest {
 protected:
  // The option is set through a static call and so outlasts a test. One test here switches it off,
  // so it is put back on both before and after each.
  void SetUp() override { PlayerOptions::Set(PlayerOption::SpiWinnability, true); }
  void TearDown() override { PlayerOptions::Set(PlayerOption::SpiWinnability, true); }
  SPIWinnability& Judge() const { return *Engine().findComponent<SPIWinnability>(); }
  // The worker runs in real time: frames with the clock held until it has answered.
  void AwaitVerdict() {
    // Both conditions are needed: with the option off the tracker is not deciding either, but then
    // the dot is hidden. A failed assertion here leaves only this helper, and the calling test
    // goes on.
    ASSERT_TRUE(driver->holdUntil([&] { return Judge().Indicator()->activeSelf() && !Judge().Tracker().Deciding(); }))
        << "no verdict arrived";
  }
  // Eight kings and a five and a four of spades on top, nines right under the five and the four,
  // the rest face down below, no stock: the four may go onto the five, and then nothing moves.
  static Layout LostLayout() {
    Layout layout;
    layout.stockRows = 0;
    // The kings fill columns 0 to 7, so no column is empty; an empty one would accept a card and
    // open further moves.
    for (int c = 0; c < 8; ++c) layout.columns[static_cast<std::size_t>(c)] = {"KS"};
    layout.columns[8] = {"9S", "5S"};
    layout.columns[9] = {"9S", "4S"};
    return layout;
  }
};

TEST_F(SPIWinnabilityTest, LibraryDealsShowWinnableAndAMoveAsksAgain) {
  for (SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit}) {
    SCOPED_TRACE(static_cast<int>(type));
    MakeData(type, 5);
    Data().ClearGameSave();
    Launch(type, 5);
    AwaitVerdict();
    EXPECT_EQ(Judge().Tracker().Current(), Winnable::Yes);
    EXPECT_GT(Judge().Indicator()->tint().g, Judge().Indicator()->tint().r) << "winnable is drawn green";
    ASSERT_NE(Judge().Tracker().CurrentLine(), nullptr);
    EXPECT_FALSE(Judge().Tracker().CurrentLine()->empty());
    // The verdict before the deal already satisfies the wait's condition, so a second passes first
    // to let the new board be asked about.
    PressStock();
    Settle(1.0);
    AwaitVerdict();
    EXPECT_EQ(Judge().Tracker().Current(), Winnable::Yes) << "a row dealt from a winnable start stays winnable";
    UI().Undo();
    Settle(1.0);
    AwaitVerdict();
    EXPECT_EQ(Judge().Tracker().Current(), Winnable::Yes);
  }
}

TEST_F(SPIWinnabilityTest, ABoardWithNoWayToWinShowsLost) {
  MakeSaved(LostLayout());
  OpenScreen();
  AwaitVerdict();
  EXPECT_EQ(Judge().Tracker().Current(), Winnable::Lost);
  EXPECT_GT(Judge().Indicator()->tint().r, Judge().Indicator()->tint().g) << "lost is drawn red";
}

TEST_F(SPIWinnabilityTest, TheSwitchHidesTheDotAndStopsAsking) {
  MakeSaved(LostLayout());
  OpenScreen();
  AwaitVerdict();
  PlayerOptions::Set(PlayerOption::SpiWinnability, false);
  for (int i = 0; i < 30; ++i) driver->step(1.0f / 60.0f);
  EXPECT_FALSE(Judge().Indicator()->activeSelf());
  EXPECT_FALSE(Judge().Tracker().Deciding());
  EXPECT_EQ(Judge().Tracker().Current(), Winnable::Unknown) << "the verdicts were not forgotten";
  // The option, not the open screen, holds the choice: a relaunch must keep the dot hidden.
  Relaunch();
  for (int i = 0; i < 30; ++i) driver->step(1.0f / 60.0f);
  EXPECT_FALSE(Judge().Indicator()->activeSelf());
  // Switching on again takes effect in the running screen, and the same lost board is judged
  // afresh.
  PlayerOptions::Set(PlayerOption::SpiWinnability, true);
  AwaitVerdict();
  EXPECT_EQ(Judge().Tracker().Current(), Winnable::Lost);
}

TEST_F(SPIWinnabilityTest, TheSolutionReplayShowsNoDot) {
  Launch(SPIType::SPIOneSuit, 2);
  AwaitVerdict();
  Engine().findComponent<SPINewGame>()->SolutionButton();
  driver->step(0.1f);
  driver->step(0.1f);
  // Two frames let the replay begin; the next 120 frames of 0.1 s check twelve seconds of it.
  for (int i = 0; i < 120; ++i) {
    driver->step(0.1f);
    ASSERT_FALSE(Judge().Indicator()->activeSelf()) << "frame " << i;
    EXPECT_FALSE(Judge().Tracker().Deciding());
  }
}

}  // namespace
}  // namespace VOK::SPIDER::test
