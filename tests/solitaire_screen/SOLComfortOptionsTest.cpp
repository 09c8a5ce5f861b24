#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/PathShape.h"
#include "shell/PlayerOptions.h"
#include "tests/play/BoardGeometry.h"
#include "solitaire_play/SOLBoardPosition.h"
#include "solitaire_play/SOLWinEffect.h"
#include "tests/solitaire_play/SOLPlayFixture.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using PLAY::test::kScreens;
using PLAY::test::LayoutCase;
using PLAY::test::OnScreen;
using PLAY::test::Overlap;
using PLAY::test::Screen;

// The left-handed layout and reduced motion on the Klondike board. Every test leaves both
// options off again, as the other tests expect the drawn layout.
class SOLComfortOptionsTest : public SOLFeatureTest {
 protected:
  ~SOLComfortOptionsTest() override {
    PLAY::test::ResetComfortOptions();
  }
  // A fresh library deal with three turns of the stock, so that the talon fans out.
  void OpenDealt(int width, int height) {
    MakeData(SOLRules::OneCard, 0);
    Launch(SOLRules::OneCard, 0, width, height);
    for (int i = 0; i < 3; ++i) PressStock();
    Settle();
  }
  std::vector<eng::SceneObject*> ShownCards() const {
    std::vector<eng::SceneObject*> cards;
    for (const auto& [index, card] : Manager().DictCardToObject)
      if (card->activeInHierarchy()) cards.push_back(card);
    return cards;
  }
  std::map<int, eng::Vec2> Centres() const {
    std::map<int, eng::Vec2> centres;
    for (const auto& [index, card] : Manager().DictCardToObject)
      if (card->activeInHierarchy()) centres[index] = card->worldPosition();
    return centres;
  }
  std::vector<eng::Rect> FoundationRects() const {
    std::vector<eng::Rect> rects;
    for (int p = 0; p < kCompleteCount; ++p)
      rects.push_back(Manager().GetParentCardComplete(static_cast<SOLCompletePosition>(p))->worldRect());
    return rects;
  }
  std::uint64_t Fingerprint() const {
    const auto position = ReadBoardPosition(Deck(), Data(), DeckUI().GetCardCount());
    return position ? PositionFingerprint(*position) : 0;
  }
  // Ace to queen of each suit home, the four kings alone in columns: tapping the kings wins.
  void OpenNearWin() {
    store = eng::Platform::useMemoryPrefs();
    Layout layout;
    FillFoundations(layout, "Q");
    for (std::size_t p = 0; p < 4; ++p) layout.columns[p].push_back("K" + std::string(1, "SCDH"[p]));
    MakeSaved(layout);
    Launch();
    Settle(0.5);
  }
  void TapTheKings() {
    for (int c = 0; c < 4; ++c) {
      Tap(*Top(static_cast<SOLColumnStay>(c)));
      Settle(0.5);
    }
  }
  // Runs frames from the first dealt card until the 28 column cards lie still; the virtual seconds.
  // Short frames keep the rounding of each wait to whole frames small.
  float DealSpan() {
    constexpr float kShort = kFrame / 4.0f;
    const auto dealt = [this] {
      std::size_t n = 0;
      for (const auto& column : Manager().CardStay) n += column.size();
      return n;
    };
    const auto still = [this] {
      for (const auto& [index, card] : Manager().DictCardToObject)
        if (Engine().tweens().isTweening(*card)) return false;
      return true;
    };
    float elapsed = 0.0f;
    for (int i = 0; i < 2400 && dealt() == 0; ++i) driver->step(kShort);
    for (; elapsed < 10.0f && !(dealt() == 28 && still()); elapsed += kShort) driver->step(kShort);
    return elapsed;
  }
};

class SOLComfortLayoutTest : public SOLComfortOptionsTest, public ::testing::WithParamInterface<LayoutCase> {};

// Nothing is clipped or overlapping: every card lies on the screen, the stock and the talon fan
// stay off the foundations, and the stock sits on the side the option puts it on.
TEST_P(SOLComfortLayoutTest, EveryCardIsOnScreenAndTheStockKeepsOffTheFoundations) {
  const LayoutCase& c = GetParam();
  PlayerOptions::Set(PlayerOption::LeftHanded, c.leftHanded);
  OpenDealt(c.screen.width, c.screen.height);
  for (eng::SceneObject* card : ShownCards()) {
    EXPECT_TRUE(OnScreen(Engine(), card->worldRect())) << card->name() << " is clipped";
  }
  const eng::Rect stock = DeckUI().GetDeckButton()->worldRect();
  const std::vector<eng::Rect> foundations = FoundationRects();
  for (const eng::Rect& f : foundations) {
    EXPECT_FALSE(Overlap(stock, f)) << "the stock covers a foundation";
    for (eng::SceneObject* fan : DeckUI().GetListCardAppear())
      EXPECT_FALSE(Overlap(fan->worldRect(), f)) << fan->name() << " of the talon covers a foundation";
    EXPECT_EQ(stock.center().x < f.center().x, c.leftHanded) << "the stock is on the wrong side";
  }
  for (std::size_t i = 1; i < foundations.size(); ++i)
    EXPECT_FALSE(Overlap(foundations[i - 1], foundations[i]));
  // The auto-complete and the celebration's skip buttons keep to the stock's side too.
  for (const char* button : {"AutoDone", "SkipEffect"})
    for (const eng::Rect& f : foundations)
      EXPECT_FALSE(Overlap(Manager().object().find(button)->worldRect(), f)) << button << " covers a foundation";
  for (eng::SceneObject* fan : DeckUI().GetListCardAppear())
    EXPECT_EQ(fan->worldPosition().x > stock.center().x, c.leftHanded) << "the talon fans to the wrong side";
  // Each older talon card lies left of the newer one on either side, so its corner index shows.
  const std::vector<eng::SceneObject*>& fan = DeckUI().GetListCardAppear();
  ASSERT_GE(fan.size(), 2u);
  for (std::size_t i = 1; i < fan.size(); ++i)
    EXPECT_LT(fan[i]->worldPosition().x, fan[i - 1]->worldPosition().x) << "talon card " << i << " hides its index";
  const float first = Manager().GetParentCardStay(SOLColumnStay::One)->worldPosition().x;
  const float last = Manager().GetParentCardStay(SOLColumnStay::Seven)->worldPosition().x;
  EXPECT_EQ(first > last, c.leftHanded) << "the columns run the wrong way";
}

INSTANTIATE_TEST_SUITE_P(Screens, SOLComfortLayoutTest, ::testing::ValuesIn(PLAY::test::LayoutCases()),
                         [](const auto& info) { return PLAY::test::LayoutCaseName(info.param); });

class SOLMirrorSwitchTest : public SOLComfortOptionsTest, public ::testing::WithParamInterface<Screen> {};

// Switching during a game mirrors every card at once about the screen's centre line and changes
// neither the board nor the saved game; switching back gives the drawn places again.
TEST_P(SOLMirrorSwitchTest, SwitchingMidGameMirrorsEveryCardAndKeepsTheGame) {
  OpenDealt(GetParam().width, GetParam().height);
  Manager().StopTimeCount();
  const std::map<int, eng::Vec2> drawn = Centres();
  const Board board = Snapshot();
  const std::string save = FlushedSave();
  const std::uint64_t position = Fingerprint();
  ASSERT_FALSE(drawn.empty());
  PlayerOptions::Set(PlayerOption::LeftHanded, true);
  Settle();
  const std::map<int, eng::Vec2> mirrored = Centres();
  ASSERT_EQ(mirrored.size(), drawn.size());
  // The talon fan keeps its places mirrored but turns its order (older cards stay to the left).
  std::set<int> talon;
  std::vector<float> drawnFan, mirroredFan;
  for (eng::SceneObject* card : DeckUI().GetListCardAppear())
    for (const auto& [index, object] : Manager().DictCardToObject)
      if (object == card) talon.insert(index);
  for (const auto& [index, p] : drawn) {
    if (talon.count(index)) {
      drawnFan.push_back(-p.x);
      mirroredFan.push_back(mirrored.at(index).x);
    } else {
      EXPECT_NEAR(mirrored.at(index).x, -p.x, 0.01f) << "card " << index;
    }
    EXPECT_NEAR(mirrored.at(index).y, p.y, 0.01f) << "card " << index;
  }
  std::sort(drawnFan.begin(), drawnFan.end());
  std::sort(mirroredFan.begin(), mirroredFan.end());
  ASSERT_EQ(drawnFan.size(), mirroredFan.size());
  for (std::size_t i = 0; i < drawnFan.size(); ++i) EXPECT_NEAR(mirroredFan[i], drawnFan[i], 0.01f) << "talon place " << i;
  EXPECT_EQ(Snapshot(), board);
  EXPECT_EQ(FlushedSave(), save);
  EXPECT_EQ(Fingerprint(), position);
  EXPECT_EQ(Records(), "");
  PlayerOptions::Set(PlayerOption::LeftHanded, false);
  Settle();
  for (const auto& [index, p] : Centres()) {
    EXPECT_NEAR(p.x, drawn.at(index).x, 0.01f) << "card " << index;
    EXPECT_NEAR(p.y, drawn.at(index).y, 0.01f) << "card " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SOLMirrorSwitchTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The same taps and drags, made where the cards are shown, play the same game with either
// option on: the board, the score and the saved game come out identical.
struct OptionCase {
  const char* name;
  PlayerOption option;
};

class SOLOptionGameTest : public SOLComfortOptionsTest, public ::testing::WithParamInterface<OptionCase> {
 protected:
  struct Played {
    Board board;
    std::string save;
  };
  Played Play(bool on) {
    PlayerOptions::Set(GetParam().option, on);
    store = eng::Platform::useMemoryPrefs();
    MakeData(SOLRules::OneCard, 3);
    Launch(SOLRules::OneCard, 3);
    for (int round = 0; round < 12; ++round) {
      PressStock();
      Settle(0.5);
      if (eng::SceneObject* talon = Talon()) {
        Tap(*talon);
        Settle(0.5);
      }
      for (int c = 0; c < kColumnCount; ++c)
        if (eng::SceneObject* top = Top(static_cast<SOLColumnStay>(c))) {
          Tap(*top);
          Settle(0.5);
        }
      // A drag from the talon to the column one along, wherever that is shown.
      eng::SceneObject* talon = Talon();
      eng::SceneObject* target = Top(static_cast<SOLColumnStay>(round % kColumnCount));
      if (talon && target) {
        DragOnto(*talon, *target);
        Settle(0.5);
      }
    }
    Settle(2.0);
    EXPECT_EQ(Records(), "");
    Played played{Snapshot(), FlushedSave()};
    driver.reset();
    return played;
  }
};

TEST_P(SOLOptionGameTest, TheSameInputPlaysTheSameGame) {
  const Played off = Play(false);
  const Played on = Play(true);
  EXPECT_GT(Data().GetStepCount(), 12) << "the script made no moves beyond the stock";
  EXPECT_EQ(on.board, off.board);
  EXPECT_EQ(on.save, off.save);
}

INSTANTIATE_TEST_SUITE_P(Options, SOLOptionGameTest,
                         ::testing::Values(OptionCase{"LeftHanded", PlayerOption::LeftHanded},
                                           OptionCase{"ReducedMotion", PlayerOption::ReducedMotion}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reduced motion: the deal, a move and the flip it uncovers take at most half their time.
TEST_F(SOLComfortOptionsTest, ReducedMotionHalvesTheDealTheMoveAndTheFlip) {
  struct Times {
    float deal, move, flip;
  };
  const auto measure = [this](bool reduced) {
    PlayerOptions::Set(PlayerOption::ReducedMotion, reduced);
    store = eng::Platform::useMemoryPrefs();
    Times t{};
    MakeData(SOLRules::OneCard, 0);
    OpenScreenOnly();
    t.deal = DealSpan();
    driver.reset();
    Layout layout;
    layout.columns[0] = {"~5C", "QH"};
    layout.columns[1] = {"KS"};
    MakeSaved(layout);
    Launch();
    Settle();
    eng::SceneObject* queen = Card("QH");
    eng::SceneObject* five = Card("5C");
    Tap(*queen);
    float elapsed = 0.0f;
    while (elapsed < 5.0f && (Engine().tweens().isTweening(*queen) || Engine().tweens().isTweening(*five))) {
      if (Engine().tweens().isTweening(*queen)) t.move = elapsed + kFrame;
      if (Engine().tweens().isTweening(*five)) t.flip = elapsed + kFrame;
      driver->step(kFrame);
      elapsed += kFrame;
    }
    EXPECT_EQ(Top(SOLColumnStay::Two), queen) << "the queen did not move";
    EXPECT_TRUE(Manager().ObjectIsFlip(five)) << "the five was not turned";
    driver.reset();
    return t;
  };
  const Times normal = measure(false);
  const Times reduced = measure(true);
  ASSERT_GT(normal.deal, 1.0f);
  ASSERT_GT(normal.move, 0.0f);
  ASSERT_GT(normal.flip, 0.0f);
  EXPECT_LE(reduced.deal, normal.deal * 0.5f + 2 * kFrame);
  EXPECT_LE(reduced.move, normal.move * 0.5f + 2 * kFrame);
  EXPECT_LE(reduced.flip, normal.flip * 0.5f + 2 * kFrame);
}

// Reduced motion: the winning move opens the "YOU WIN" board straight away, with no card flying.
TEST_F(SOLComfortOptionsTest, ReducedMotionShowsTheWinBoardInPlaceOfTheCelebration) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    PlayerOptions::Set(PlayerOption::ReducedMotion, reduced);
    OpenNearWin();
    std::vector<std::string> dialogs;
    Manager().Hooks.ShowWin = [&dialogs](const std::string& title, int) { dialogs.push_back(title); };
    TapTheKings();
    Settle(2.0);
    ASSERT_TRUE(Manager().IsWin());
    const auto* effect = Manager().object().getComponent<SOLWinEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->IsRunning(), !reduced);
    EXPECT_EQ(dialogs, reduced ? std::vector<std::string>{"YOU WIN"} : std::vector<std::string>{});
    driver.reset();
  }
}

// The celebration flies its shape mirrored about the shape's centre line on the left-handed board.
TEST_F(SOLComfortOptionsTest, TheCelebrationFollowsTheMirror) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "as drawn");
    PlayerOptions::Set(PlayerOption::LeftHanded, left);
    OpenNearWin();
    TapTheKings();
    const auto* effect = Manager().object().getComponent<SOLWinEffect>();
    ASSERT_TRUE(effect && effect->IsRunning());
    const auto* path = effect->GetPath()->getComponent<eng::PathShape>();
    ASSERT_NE(path, nullptr);
    const std::vector<eng::Vec2>& points = effect->GetPathPoint();
    ASSERT_FALSE(points.empty());
    const float centre = effect->GetPath()->worldPosition().x;
    const std::size_t skipped = path->vertexCount() - points.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const eng::Vec2 vertex = path->worldVertex(i + skipped);
      EXPECT_NEAR(points[i].x, left ? 2.0f * centre - vertex.x : vertex.x, 0.01f) << "point " << i;
      EXPECT_NEAR(points[i].y, vertex.y, 0.01f) << "point " << i;
    }
    driver.reset();
  }
}

// Reduced motion leaves the solution replay's rhythm alone: the steps come at the same frames.
TEST_F(SOLComfortOptionsTest, ReducedMotionKeepsTheReplayStepRhythm) {
  const auto steps = [this](bool reduced) {
    PlayerOptions::Set(PlayerOption::ReducedMotion, reduced);
    store = eng::Platform::useMemoryPrefs();
    MakeData(SOLRules::OneCard, 0);
    Deck().SetRandom(std::make_unique<FixedRandom>(0));
    Data().SetRulesPlaying(SOLRules::OneCard);
    Data().NewGame();
    OpenScreen(720, 1280);
    EXPECT_GT(Deck().GetStep(), 0);
    OutOfMove().DoExampleSolution();
    driver->step(0.1f);
    driver->step(0.1f);
    EXPECT_TRUE(Manager().IsAutoPlay()) << "the new screen does not replay";
    // The step count at every frame while the replay runs, up to the win.
    std::vector<int> counts;
    for (int frame = 0; frame < 400 && !Manager().IsWin(); ++frame) {
      driver->step(0.1f);
      if (AutoPlay().IsRunning()) counts.push_back(Manager().GetCountStep());
    }
    EXPECT_TRUE(Manager().IsWin());
    driver.reset();
    return counts;
  };
  const std::vector<int> normal = steps(false);
  const std::vector<int> reduced = steps(true);
  ASSERT_FALSE(normal.empty());
  EXPECT_GT(normal.back(), 10) << "the replay made too few steps to compare";
  EXPECT_EQ(reduced, normal);
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
