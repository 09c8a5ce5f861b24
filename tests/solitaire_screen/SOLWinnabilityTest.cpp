/*
 * Checks the winnability dot against a real worker: what it shows for a winnable and a lost board,
 * and how the player's setting switches it. Each test prepares a deal or a saved board, launches
 * the screen and then waits for the verdict, since the answer comes from outside the frame loop.
 * The tracker says whether a question is open, and the indicator shows the answer as a colour.
 */
#include "solitaire_play/SOLWinnability.h"


#include "shell/PlayerOptions.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using PLAY::Winnable;

class SOLWinnabilityTest : public SOLScreenTest {
 protected:
  // The setting is switched on before any test body runs, so a test that needs it off must say so
  // itself.
  SOLWinnabilityTest() { PlayerOptions::Set(PlayerOption::SolWinnability, true); }
  SOLWinnability& Judge() const { return *Engine().findComponent<SOLWinnability>(); }
  // The worker runs in real time: frames with the clock held until it has answered.
  void AwaitVerdict() {
    // Both conditions are needed. With the setting off the tracker is not deciding either, so only
    // a visible dot shows that an answer was really given.
    ASSERT_TRUE(driver->holdUntil([&] { return Judge().Indicator()->activeSelf() && !Judge().Tracker().Deciding(); }))
        << "no verdict arrived";
  }
  static Layout LostLayout() {
    // As in the board-position tests: only the kings of the stock can still move.
    Layout layout;
    // Every column ends in a spade, so no top card can be laid on another, and the ace of spades
    // is buried under the three. The first foundation stays empty, and once the stock's three
    // kings are placed nothing can follow.
    layout.columns = {{"2S"}, {"~AS", "3S"}, {"~KS", "4S"}, {"~9S", "5S"}, {"~10S", "6S"}, {"~JS", "7S"}, {"~QS", "8S"}};
    for (char suit : {'C', 'D', 'H'}) {
      std::vector<std::string> cards;
      for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"})
        cards.push_back(std::string(rank) + suit);
      layout.foundations[std::string("SCDH").find(suit)] = cards;
    }
    layout.deck = {"KC", "KD", "KH"};
    return layout;
  }
};

TEST_F(SOLWinnabilityTest, ALibraryDealShowsWinnableAndAStockPressAsksAgain) {
  ASSERT_TRUE(UseShippedLibrary());
  Launch();
  Settle();
  AwaitVerdict();
  EXPECT_EQ(Judge().Tracker().Current(), Winnable::Yes);
  EXPECT_GT(Judge().Indicator()->tint().g, Judge().Indicator()->tint().r) << "winnable is drawn green";
  PressStock();
  // A single frame is enough for the changed position to be noticed and a new question opened.
  driver->step(1.0f / 60.0f);
  EXPECT_TRUE(Judge().Tracker().Deciding()) << "the new position was not asked about";
  AwaitVerdict();
  EXPECT_EQ(Judge().Tracker().Current(), Winnable::Yes);
}

TEST_F(SOLWinnabilityTest, ABoardWithNoWayToWinShowsLost) {
  MakeSaved(LostLayout());
  Launch();
  Settle();
  AwaitVerdict();
  EXPECT_EQ(Judge().Tracker().Current(), Winnable::Lost);
  EXPECT_GT(Judge().Indicator()->tint().r, Judge().Indicator()->tint().g) << "lost is drawn red";
}

TEST_F(SOLWinnabilityTest, TurnedOffItAsksNothingShowsNothingAndStaysOffAfterARestart) {
  MakeSaved(LostLayout());
  Data().SetWinnability(false);
  Launch();
  // Nothing is expected to happen, so there is no verdict to wait for. Half a second of frames
  // gives an unwanted question time to appear.
  for (int i = 0; i < 30; ++i) driver->step(1.0f / 60.0f);
  EXPECT_FALSE(Judge().Indicator()->activeSelf());
  EXPECT_FALSE(Judge().Tracker().Deciding());
  // The setting is not made again before this second start, so it must have been kept.
  Relaunch();
  EXPECT_FALSE(Data().GetWinnability());
  for (int i = 0; i < 30; ++i) driver->step(1.0f / 60.0f);
  EXPECT_FALSE(Judge().Indicator()->activeSelf());
  PlayerOptions::Set(PlayerOption::SolWinnability, true);
}

// The settings switch acts on the screen at once, without waiting for the next frame.
TEST_F(SOLWinnabilityTest, TheSwitchHidesAndShowsTheDotTheMomentItChanges) {
  MakeSaved(LostLayout());
  Launch();
  Settle();
  AwaitVerdict();
  ASSERT_EQ(Judge().State(), "lost");
  // No frame runs between a switch and its check. Switching on opens a new question instead of
  // showing the old verdict, and the last step switches off while that question is still open,
  // which must close it.
  const struct {
    bool on;
    const char* state;
  } steps[] = {{false, "hidden"}, {true, "deciding"}, {false, "hidden"}};
  for (const auto& step : steps) {
    PlayerOptions::Set(PlayerOption::SolWinnability, step.on);
    EXPECT_EQ(Judge().State(), step.state) << "switched " << (step.on ? "on" : "off");
    EXPECT_EQ(Judge().Tracker().Deciding(), step.on);
  }
  PlayerOptions::Set(PlayerOption::SolWinnability, true);
  AwaitVerdict();
  EXPECT_EQ(Judge().State(), "lost");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
