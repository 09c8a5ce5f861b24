/*
 * Checks that the left-handed layout and reduced motion change how the Spider board is shown
 * without changing the game played on it. A test sets an option, opens a prepared saved game on a
 * fresh store and then steps the engine frame by frame while it reads places, movement and game
 * state. The layout tests compare where objects lie, and the game tests replay the same taps and
 * drags with an option off and on. The motion tests time or watch the animations in both modes.
 * Options are global, so the fixture resets them, and tests that open several screens drop the
 * driver between them.
 */
#include <map>
#include <string>
#include <vector>

#include "shell/PlayerOptions.h"
#include "tests/play/BoardGeometry.h"
#include "spider_play/SPIAutoPlay.h"
#include "spider_play/SPINewGame.h"
#include "spider_play/SPIWinEffect.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

constexpr float kFrame = 1.0f / 240.0f;  // short frames keep each wait's rounding small

using PLAY::test::kScreens;
using PLAY::test::LayoutCase;
using PLAY::test::OnScreen;
using PLAY::test::Overlap;
using PLAY::test::Screen;

// The left-handed layout and reduced motion on the Spider board. Every test leaves both options
// off again, as the other tests expect the drawn layout.
class SPIComfortOptionsTest : public SPIScreenTest {
 protected:
  // A destructor also runs when a failed ASSERT leaves the test early, so an option cannot leak
  // into the next test.
  ~SPIComfortOptionsTest() override {
    PLAY::test::ResetComfortOptions();
  }
  // Two runs done, three rows in the stock, face-up runs of a few cards on every column.
  static Layout Board() {
    Layout layout;
    layout.completeRuns = 2;
    layout.stockRows = 3;
    // Column 1 gets 2S under 5S and column 8 gets 9S under 4S. No column is left empty, since an
    // empty one makes the stock refuse to deal.
    for (std::size_t c = 0; c < layout.columns.size(); ++c)
      layout.columns[c] = {"~" + std::to_string(2 + c % 8) + "S", std::to_string(2 + (c + 3) % 8) + "S"};
    return layout;
  }
  // The saved game has to be in the new store before the screen opens and loads it. The clock is
  // stopped because the saved text includes the time, which would otherwise differ between two
  // reads of an unchanged game.
  void Open(const Layout& layout, int width = 720, int height = 1280) {
    store = eng::Platform::useMemoryPrefs();
    MakeSaved(layout);
    OpenScreen(width, height);
    UI().StopTimeCount();
    Settle();
  }
  Resolution Shown() const { return UI().GetCurrentResolution(); }
  // Completed cards come first, then the columns from 1 to 10. Centres depends on this fixed
  // order, as its callers compare two lists entry by entry.
  std::vector<eng::SceneObject*> Cards() const {
    std::vector<eng::SceneObject*> cards(Model().GetCardCompleteObjects());
    for (int c = 0; c < kSPIColumnCount; ++c)
      for (eng::SceneObject* card : Model().Column(ColumnAt(c))) cards.push_back(card);
    return cards;
  }
  std::vector<eng::SceneObject*> StockImages() const {
    std::vector<eng::SceneObject*> shown;
    // The list also holds images that are not shown, so only the active ones count as stock on the
    // screen.
    for (eng::SceneObject* image : UI().GetListDeck(Shown()))
      if (image->activeInHierarchy()) shown.push_back(image);
    return shown;
  }
  std::vector<eng::Vec2> Centres() const {
    std::vector<eng::Vec2> centres;
    for (eng::SceneObject* obj : Cards()) centres.push_back(obj->worldPosition());
    for (eng::SceneObject* obj : StockImages()) centres.push_back(obj->worldPosition());
    return centres;
  }
  // Looks at the cards in the columns and the completed runs; the stock images are not included.
  bool AnyMoving() const {
    for (eng::SceneObject* card : Cards())
      if (Engine().tweens().isTweening(*card)) return true;
    return false;
  }
};

class SPIComfortLayoutTest : public SPIComfortOptionsTest, public ::testing::WithParamInterface<LayoutCase> {};

// Nothing is clipped or overlapping: every card lies on the screen, the stock keeps off the
// completed runs' places and sits on the side the option puts it on.
TEST_P(SPIComfortLayoutTest, EveryCardIsOnScreenAndTheStockKeepsOffTheCompletedRuns) {
  const LayoutCase& c = GetParam();
  // The option is set before the screen opens, so this covers a board that starts in the layout,
  // not one switched to it.
  PlayerOptions::Set(PlayerOption::LeftHanded, c.leftHanded);
  Open(Board(), c.screen.width, c.screen.height);
  for (eng::SceneObject* card : Cards()) {
    EXPECT_TRUE(OnScreen(Engine(), card->worldRect())) << card->name() << " is clipped";
  }
  const std::vector<eng::SceneObject*> stock = StockImages();
  // One image stands for one undealt row, and Board leaves three. The check also keeps the loops
  // below from passing on an empty list.
  ASSERT_EQ(stock.size(), 3u);
  for (int p = 0; p < kSPICompleteCount; ++p) {
    const eng::SceneObject* pile = UI().GetTransformCardComplete(static_cast<SPIComplete>(p));
    for (const eng::SceneObject* image : stock) {
      EXPECT_FALSE(Overlap(image->worldRect(), pile->worldRect())) << "the stock covers completed run " << p + 1;
      // Left-handed play puts the stock to the left of each completed pile, and the drawn layout
      // to the right.
      EXPECT_EQ(image->worldPosition().x < pile->worldPosition().x, c.leftHanded) << "the stock is on the wrong side";
    }
  }
  for (const eng::SceneObject* image : stock) {
    EXPECT_TRUE(OnScreen(Engine(), image->worldRect())) << image->name() << " is clipped";
  }
  const float first = UI().GetTransformCardPlay(SPIColumn::_1)->worldPosition().x;
  const float last = UI().GetTransformCardPlay(SPIColumn::_10)->worldPosition().x;
  // In the drawn layout column 1 is leftmost; left-handed, the order is reversed.
  EXPECT_EQ(first > last, c.leftHanded) << "the columns run the wrong way";
}

INSTANTIATE_TEST_SUITE_P(Screens, SPIComfortLayoutTest, ::testing::ValuesIn(PLAY::test::LayoutCases()),
                         [](const auto& info) { return PLAY::test::LayoutCaseName(info.param); });

// Opens the board in the drawn layout and flips the option while it is shown, unlike the layout
// test, which sets it beforehand.
class SPIMirrorSwitchTest : public SPIComfortOptionsTest, public ::testing::WithParamInterface<Screen> {};

// Switching during a game mirrors every card and the stock at once about the screen's centre line
// and changes neither the board nor the saved game; switching back gives the drawn places again.
TEST_P(SPIMirrorSwitchTest, SwitchingMidGameMirrorsEveryCardAndKeepsTheGame) {
  Open(Board(), GetParam().width, GetParam().height);
  const std::vector<eng::Vec2> drawn = Centres();
  const auto columns = Deck().GetCardPlay();
  const std::string save = FlushedSave();
  PlayerOptions::Set(PlayerOption::LeftHanded, true);
  Settle();
  const std::vector<eng::Vec2> mirrored = Centres();
  ASSERT_EQ(mirrored.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // World x is 0 on the centre line, so mirroring only changes the sign: a card at 120 goes to
    // -120. Heights must stay as they were.
    EXPECT_NEAR(mirrored[i].x, -drawn[i].x, 0.01f) << "object " << i;
    EXPECT_NEAR(mirrored[i].y, drawn[i].y, 0.01f) << "object " << i;
  }
  EXPECT_EQ(Deck().GetCardPlay(), columns);
  // The option is not part of the game, so the saved text must be the same to the last character.
  EXPECT_EQ(FlushedSave(), save);
  EXPECT_EQ(Records(), "");
  PlayerOptions::Set(PlayerOption::LeftHanded, false);
  Settle();
  const std::vector<eng::Vec2> back = Centres();
  // Going back must restore the drawn places themselves, which shows that switching adds no drift.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(back[i].x, drawn[i].x, 0.01f) << "object " << i;
    EXPECT_NEAR(back[i].y, drawn[i].y, 0.01f) << "object " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SPIMirrorSwitchTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The same taps and drags, made where the cards are shown, play the same game with either option.
struct OptionCase {
  const char* name;
  PlayerOption option;
};

class SPIOptionGameTest : public SPIComfortOptionsTest, public ::testing::WithParamInterface<OptionCase> {
 protected:
  // What a game is compared by: the columns, the saved text and the step count. They are copied
  // out because the screen is gone by the time two games are compared.
  struct Played {
    std::vector<std::vector<SPICard>> columns;
    std::string save;
    int steps;
  };
  Played Play(bool on) {
    // The option is set before opening, so the whole game is played under it.
    PlayerOptions::Set(GetParam().option, on);
    Open(Board());
    // A round taps the top card of each column that has one, drags one card and presses the stock.
    // Results are not checked here: a refused move is fine as long as it is refused with the
    // option off and on alike.
    for (int round = 0; round < 3; ++round) {
      for (int c = 0; c < kSPIColumnCount; ++c)
        if (eng::SceneObject* top = Top(ColumnAt(c))) {
          Tap(*top);
          Settle(1.0);
        }
      if (eng::SceneObject* top = Top(ColumnAt(round))) {
        // Round 0 drags from column 1 to column 5, round 1 from 2 to 6 and round 2 from 3 to 7.
        DragOnto(*top, ColumnAt(round + 4));
        Settle(1.0);
      }
      PressStock();
      Settle(2.0);
    }
    EXPECT_EQ(Records(), "");
    const auto& play = Deck().GetCardPlay();
    Played played{{play.begin(), play.end()}, FlushedSave(), Data().GetStepCount()};
    // Ends this screen so that the next Play starts from a new one.
    driver.reset();
    return played;
  }
};

TEST_P(SPIOptionGameTest, TheSameInputPlaysTheSameGame) {
  const Played off = Play(false);
  const Played on = Play(true);
  // Three presses of the stock can account for three steps, so a higher count proves that a tap or
  // drag moved something. Without this, two games with no moves would compare equal.
  EXPECT_GT(off.steps, 3) << "the script made no moves beyond the stock";
  EXPECT_EQ(on.steps, off.steps);
  EXPECT_EQ(on.columns, off.columns);
  EXPECT_EQ(on.save, off.save);
}

INSTANTIATE_TEST_SUITE_P(Options, SPIOptionGameTest,
                         ::testing::Values(OptionCase{"LeftHanded", PlayerOption::LeftHanded},
                                           OptionCase{"ReducedMotion", PlayerOption::ReducedMotion}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reduced motion: a row dealt from the stock and a run moved take at most half their time.
TEST_F(SPIComfortOptionsTest, ReducedMotionHalvesTheStockDealAndTheMove) {
  struct Times {
    float deal = 0.0f, move = 0.0f;
  };
  const auto measure = [this](bool reduced) {
    PlayerOptions::Set(PlayerOption::ReducedMotion, reduced);
    Times t;
    Layout layout = Board();
    // The king on column 1 gives the queen on column 2 a place to go, so tapping her makes a known
    // move.
    layout.columns[0].push_back("KS");
    layout.columns[1] = {"QS"};
    Open(layout);
    // Measures how long cards stay in motion. The first loop waits up to a second for something to
    // start, and that wait is left out of the result; the second runs until the cards are still,
    // for 10 seconds at the latest. If nothing moves, the result is 0.
    const auto span = [this] {
      float elapsed = 0.0f;
      while (!AnyMoving() && elapsed < 1.0f) {
        driver->step(kFrame);
        elapsed += kFrame;
      }
      const float start = elapsed;
      while (AnyMoving() && elapsed < 10.0f) {
        driver->step(kFrame);
        elapsed += kFrame;
      }
      return elapsed - start;
    };
    eng::SceneObject* queen = Top(SPIColumn::_2);
    Tap(*queen);
    t.move = span();
    // Compares the object itself, not its name: the card tapped must be the one now on top of
    // column 1.
    EXPECT_EQ(Top(SPIColumn::_1), queen) << "the queen did not move";
    Settle();
    PressStock();
    t.deal = span();
    driver.reset();
    return t;
  };
  const Times normal = measure(false);
  const Times reduced = measure(true);
  // Motion that did not start would measure 0 in both modes and pass the limits below, so the
  // normal times must first be real ones.
  ASSERT_GT(normal.deal, 0.5f);
  ASSERT_GT(normal.move, 0.1f);
  // Four frames of 1/240 second, about 0.017 seconds, allow for times being counted in whole
  // frames.
  EXPECT_LE(reduced.deal, normal.deal * 0.5f + 4 * kFrame);
  EXPECT_LE(reduced.move, normal.move * 0.5f + 4 * kFrame);
}

// Reduced motion: the refused deal (a column empty) leaves the column still instead of shaking it.
TEST_F(SPIComfortOptionsTest, ReducedMotionDropsTheShakeOfARefusedDeal) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    PlayerOptions::Set(PlayerOption::ReducedMotion, reduced);
    Layout layout = Board();
    // The empty third column is what makes the stock refuse to deal, and it is the one watched for
    // the shake.
    layout.columns[2].clear();
    Open(layout);
    const eng::SceneObject* column = UI().GetTransformCardPlay(SPIColumn::_3);
    const eng::Vec2 before = column->localPosition();
    const eng::Vec3 turned = column->localRotation();
    // The shake ends where it began, so comparing only before and after would miss it. The flag is
    // updated on each of 60 frames, one second in all, and stays set once the column has shifted
    // or turned.
    bool moved = false;
    PressStock();
    for (int i = 0; i < 60; ++i) {
      driver->step(1.0f / 60.0f);
      moved = moved || column->localPosition() != before || column->localRotation() != turned;
    }
    EXPECT_EQ(moved, !reduced);
    // Holds in both modes: after a shake the column must be back in its place.
    EXPECT_EQ(column->localPosition(), before);
    EXPECT_EQ(CountSound("CannotMove"), 1) << "the refusal is still heard";
    driver.reset();
  }
}

// Reduced motion: the last run home opens the "YOU WIN" board straight away, with no card flying.
TEST_F(SPIComfortOptionsTest, ReducedMotionShowsTheWinBoardInPlaceOfTheCelebration) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    PlayerOptions::Set(PlayerOption::ReducedMotion, reduced);
    Layout layout;
    // Seven runs are home, and column 1 holds the eighth from King to 2. The ace on column 2 is
    // the last card missing, so one tap wins the game.
    layout.completeRuns = 7;
    layout.stockRows = 0;
    layout.columns[0] = {"KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"};
    layout.columns[1] = {"AS"};
    Open(layout);
    // Fetched after Open, because each pass of the loop builds a new screen with its own
    // components.
    SPIWinEffect& effect = *Engine().findComponent<SPIWinEffect>();
    SPINewGame& dialog = *Engine().findComponent<SPINewGame>();
    Tap(*Top(SPIColumn::_2));
    // Waits up to six seconds for whichever comes first, the celebration or the board. The extra
    // half second after it gives the other one time to appear, so that the checks below would
    // notice both.
    for (int i = 0; i < 60 && !effect.IsRunning() && !dialog.IsShown(); ++i) Settle(0.1);
    Settle(0.5);
    EXPECT_TRUE(UI().HadWon());
    // Exactly one of the two is expected: the effect with full motion, the board with reduced
    // motion.
    EXPECT_EQ(effect.IsRunning(), !reduced);
    EXPECT_EQ(dialog.IsShown(), reduced);
    if (reduced) EXPECT_EQ(dialog.GetTitle(), "YOU WIN");
    driver.reset();
  }
}

// Reduced motion leaves the solution replay's rhythm alone: the frames between one step and the
// next are the same, only each card's glide is shorter.
TEST_F(SPIComfortOptionsTest, ReducedMotionKeepsTheReplayStepRhythm) {
  // Returns the number of frames between one replay step and the next. If step 2 shows at frame 10
  // and step 3 at frame 14, the list gets a 4.
  const auto gaps = [this](bool reduced) {
    PlayerOptions::Set(PlayerOption::ReducedMotion, reduced);
    store = eng::Platform::useMemoryPrefs();
    MakeData(SPIType::SPIOneSuit, 5);
    // The stored deal index and the replay flag are set, and the saved flag cleared, before the
    // screen opens, so that it starts replaying deal 5.
    Data().SetIndexDeckCanWin(5);
    Data().SetAutoPlay(true);
    Data().SetSaved(false);
    OpenScreen();
    const SPIAutoPlay& replay = *Engine().findComponent<SPIAutoPlay>();
    std::vector<int> between;
    int last = replay.GetStepIndex(), since = -1;
    for (int frame = 0; frame < 300; ++frame) {
      driver->step(0.1f);
      ++since;
      if (replay.GetStepIndex() == last) continue;
      // The wait that leads up to the first step is left out, as it is not a gap between two
      // steps.
      if (since >= 0 && last > 0) between.push_back(since);
      last = replay.GetStepIndex();
      since = 0;
    }
    driver.reset();
    return between;
  };
  const std::vector<int> normal = gaps(false);
  const std::vector<int> reduced = gaps(true);
  // Two empty lists would be equal, so a minimum number of gaps is needed before the comparison
  // means anything.
  EXPECT_GT(normal.size(), 10u) << "the replay made too few steps to compare";
  // Comparing whole lists also requires the same number of steps within the 300 frames, not just
  // similar gaps.
  EXPECT_EQ(reduced, normal);
}

}  // namespace
}  // namespace VOK::SPIDER::test
