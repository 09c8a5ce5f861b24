/*
 * Plays the end of a Klondike game and checks the celebration that flies all the cards before the
 * win dialog opens. A saved board one move per suit from the end is opened, and tapping its kings
 * wins. Hooks put in beforehand force the wanted effect and record the dialog instead of showing
 * it. The tests then run the clock in fixed frames and compare the clones with the shape's path,
 * their home, the screen edges and the time the dialog comes. Setup order matters: open the board,
 * win, then advance.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/scene/PathShape.h"
#include "layout/WinEffectScale.h"
#include "solitaire_play/SOLWinEffect.h"
#include "tests/shell/FaceLookScope.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

constexpr float kEffectFrame = 0.02f;  // 0.08 s and 6 s are whole numbers of frames
// The last card to start sets the length: the gaps between the cards add up first, then one whole
// flight follows. The tests place their checks just before and just after this moment.
constexpr double kLength = SOLWinEffect::kCardCount * SOLWinEffect::kCardGap + SOLWinEffect::timeEachObject;

float DistanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  const eng::Vec2 ab = b - a;
  // Projects p onto the line through a and b and clamps the result to the segment, so a point
  // beyond an end is measured to that end. With a (0,0), b (2,0) and p (5,4), t is 10/4, clamped
  // to 1, and the distance to b is 5. Two equal vertices would divide by zero, so t is 0 there and
  // a is used.
  const float t = ab.sqrLength() > 0 ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / ab.sqrLength(), 0.0f, 1.0f) : 0;
  return eng::Vec2::distance(p, a + ab * t);
}

// The path needs at least one vertex, since the search starts from the first. It is treated as an
// open line: no segment from the last vertex back to the first is measured unless the vertices
// repeat the first one.
float DistanceToPath(eng::Vec2 p, const std::vector<eng::Vec2>& path) {
  float best = eng::Vec2::distance(p, path.front());
  for (std::size_t i = 1; i < path.size(); ++i) best = std::min(best, DistanceToSegment(p, path[i - 1], path[i]));
  return best;
}

// A board one move from the end: each foundation holds ace to queen of a suit and each suit's
// king lies alone in a column. Tapping the four kings wins.
class SOLWinEffectTest : public SOLScreenTest {
 protected:
  // Foundation and column p share a suit, so each king has its own foundation waiting. The layout
  // is saved before the screen opens, and the half second afterwards lets the board come to rest
  // before a test taps it.
  void OpenNearWin(int width = 720, int height = 1280) {
    Layout layout;
    const std::string suits = "SCDH";
    for (std::size_t p = 0; p < 4; ++p) {
      for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"})
        layout.foundations[p].push_back(rank + std::string(1, suits[p]));
      layout.columns[p].push_back("K" + std::string(1, suits[p]));
    }
    MakeSaved(layout);
    OpenScreen(width, height);
    Settle(0.5);
  }
  // Wins with the celebration of the effect; the dialog is recorded.
  void WinWith(SOLEffect effect) {
    auto start = Manager().Hooks.StartWinEffect;
    // The game's own choice of effect is ignored and the wanted one passed on, while the score is
    // kept to compare with the dialog. Call this once per opened screen: wrapping the hook a
    // second time would let the inner wrapper put its older effect back.
    Manager().Hooks.StartWinEffect = [this, start, effect](SOLEffect, int score) {
      startScore = score;
      start(effect, score);
    };
    Manager().Hooks.ShowWin = [this](const std::string& title, int score) { dialogs.push_back({title, score}); };
    for (int c = 0; c < 3; ++c) {
      Tap(*Top(static_cast<SOLColumnStay>(c)));
      Settle(0.5);
    }
    // The last king is tapped without settling, so a test starts counting from the win itself. The
    // assertion leaves only this helper if it fails, not the calling test.
    Tap(*Top(SOLColumnStay::Four));
    ASSERT_TRUE(Manager().IsWin());
  }
  // Time moves in kEffectFrame steps, which keeps the moments at which cards start and land on
  // frame boundaries.
  void Advance(double seconds) { driver->advance(seconds, kEffectFrame); }
  SOLWinEffect& Effect() const { return *Engine().findComponent<SOLWinEffect>(); }
  const std::vector<eng::SceneObject*>& Clones() const { return Effect().GetClones(); }
  int Visible() const {
    return static_cast<int>(std::count_if(Clones().begin(), Clones().end(), [](auto* c) { return c->activeSelf(); }));
  }

  struct Dialog {
    std::string title;
    int score;
  };
  std::vector<Dialog> dialogs;
  // Stays -1 until the start hook has run, so a dialog score cannot match it by accident when no
  // celebration was started.
  int startScore = -1;
};

TEST_F(SOLWinEffectTest, CloningEmptiesTheFoundationsIntoFiftyTwoFlyingCards) {
  OpenNearWin();
  WinWith(SOLEffect::Star);
  ASSERT_EQ(Clones().size(), 52u);
  // A set drops duplicates, so 52 entries mean that no two clones share a face.
  std::set<std::string> faces;
  for (const eng::SceneObject* clone : Clones()) faces.insert(clone->sprite());
  EXPECT_EQ(faces.size(), 52u) << "each clone carries its own card's face";
  for (const auto& foundation : Manager().CardComplete) EXPECT_TRUE(foundation.empty());
  for (const auto& [index, card] : Manager().DictCardToObject) EXPECT_FALSE(card->activeSelf());
  // The draw order falls from the first clone to the last: 599 less the 51 cards after it gives
  // 548. Earlier clones therefore lie above later ones.
  EXPECT_EQ(Clones().front()->drawOrder(), 599);
  EXPECT_EQ(Clones().back()->drawOrder(), 548);
  EXPECT_TRUE(Effect().GetSkipButton()->activeSelf());
}

// The celebration flies the cards as they showed: in the face set the player chose.
TEST_F(SOLWinEffectTest, CloningKeepsTheChosenFaceSet) {
  ::VOK::test::FaceLookScope faces;
  ::VOK::test::FaceLookScope::Choose({true, true});
  OpenNearWin();
  WinWith(SOLEffect::Star);
  ASSERT_EQ(Clones().size(), 52u);
  int fourColour = 0;
  for (const eng::SceneObject* clone : Clones()) {
    EXPECT_TRUE(clone->sprite().ends_with("_big")) << clone->sprite();
    fourColour += clone->sprite().find("_c4") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(fourColour, 26) << "the clubs and the diamonds";
}

// Per shape: how long a card follows the path, whether the cards stay in view at the end, and
// where they end (null: hidden).
struct ShapeCase {
  const char* name;
  SOLEffect effect;
  bool visibleAtEnd;
};

class SOLShapeTest : public SOLWinEffectTest, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  // How long a card stays on the outline, with n the number of path vertices. The square gives up
  // one part in n + 1: a flight of 6 s with 11 vertices leaves 5.5 s. The circle gives up 20 parts
  // in n + 20: with 40 vertices 6 s leaves 4 s. Those two use the rest to fly home, while the star
  // and the heart follow the path to the end.
  float PathTime() const {
    const float n = static_cast<float>(Effect().GetPath()->getComponent<eng::PathShape>()->vertexCount());
    const float t = SOLWinEffect::timeEachObject;
    switch (GetParam().effect) {
      case SOLEffect::Square: return t - t / (n + 1);
      case SOLEffect::Circle: return t * n / (n + 20);
      default: return t;
    }
  }
};

TEST_P(SOLShapeTest, EveryCardFliesTheShapeAndTheDialogFollows) {
  const ShapeCase& c = GetParam();
  OpenNearWin();
  WinWith(c.effect);
  const std::vector<eng::Vec2> path = Effect().GetPath()->getComponent<eng::PathShape>()->worldVertices();
  ASSERT_GT(path.size(), 4u);
  const float pathTime = PathTime();
  std::vector<int> onPath(Clones().size(), 0);
  for (double t = 0.1; t < kLength - 0.05; t += 0.1) {
    Advance(0.1);
    for (std::size_t i = 0; i < Clones().size(); ++i) {
      // Card i reaches the path kCardGap * i + kToStart after the win. The check begins 0.05 s
      // after that and stops 0.05 s before the card leaves the path, so a sample near either end
      // cannot fail through rounding to frames.
      const double from = SOLWinEffect::kCardGap * i + SOLWinEffect::kToStart + 0.05;
      if (t < from || t > from + pathTime - 0.1) continue;
      EXPECT_LT(DistanceToPath(Clones()[i]->worldPosition(), path), 0.01f) << "card " << i << " at " << t << " s";
      ++onPath[i];
    }
  }
  // Guards against a check that passes because it never ran: every card must have been sampled on
  // the path more than ten times, which is over a second of flight.
  for (std::size_t i = 0; i < onPath.size(); ++i) EXPECT_GT(onPath[i], 10) << "card " << i;
  EXPECT_TRUE(dialogs.empty()) << "the dialog waits for the whole flight";
  // The loop stops between 0.15 s and 0.05 s short of kLength, so the dialog must still be missing
  // before this step and present after it.
  Advance(0.15);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "YOU WIN");
  EXPECT_EQ(dialogs[0].score, startScore);
  EXPECT_EQ(Manager().object().find("Header/Score/Value")->text()->value(), std::to_string(startScore));
  EXPECT_FALSE(Effect().GetSkipButton()->activeSelf());
  // A further second shows that the dialog does not open twice and that the cards keep their final
  // state.
  Advance(1.0);
  EXPECT_EQ(Visible(), c.visibleAtEnd ? 52 : 0);
  EXPECT_EQ(dialogs.size(), 1u);
  for (const auto& [index, card] : Manager().DictCardToObject) EXPECT_FALSE(card->activeSelf());
  if (!c.visibleAtEnd) return;
  // The cards left home show a won game: each foundation's topmost card is its king.
  for (int p = 0; p < kCompleteCount; ++p) {
    const eng::SceneObject* top = nullptr;
    // Clones are dealt to the foundations in turn, so foundation 1 owns clones 1, 5, 9 and so on
    // up to 49. The one seen on top is found by draw order, not by its place in the list.
    for (std::size_t i = static_cast<std::size_t>(p); i < Clones().size(); i += kCompleteCount)
      if (!top || Clones()[i]->drawOrder() > top->drawOrder()) top = Clones()[i];
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top->sprite().find("face_K_"), std::string::npos) << "foundation " << p + 1 << " shows " << top->sprite();
  }
}

// The lambda makes each case's name the end of its test name, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Shapes, SOLShapeTest,
                         ::testing::Values(ShapeCase{"Star", SOLEffect::Star, false},
                                           ShapeCase{"Heart", SOLEffect::Heart, false},
                                           ShapeCase{"Square", SOLEffect::Square, true},
                                           ShapeCase{"Circle", SOLEffect::Circle, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SOLWinEffectTest, SquareCardsComeBackOntoTheFoundationsAndCircleCardsOntoTheStock) {
  // Winning uses up the board, so each effect opens a new one. The circle's cards are hidden by
  // the end, but they keep their position and can still be compared with the stock.
  for (SOLEffect effect : {SOLEffect::Square, SOLEffect::Circle}) {
    OpenNearWin();
    WinWith(effect);
    Advance(kLength + 0.5);
    for (std::size_t i = 0; i < Clones().size(); ++i) {
      const eng::SceneObject* home = effect == SOLEffect::Square
                                         ? Manager().GetParentCardComplete(static_cast<SOLCompletePosition>(i % 4))
                                         : DeckUI().GetDeckButton();
      EXPECT_LT(eng::Vec2::distance(Clones()[i]->worldPosition(), home->worldPosition()), 0.01f) << "card " << i;
    }
  }
}

TEST_F(SOLWinEffectTest, StarLastsTheCardGapsPlusOneFlight) {
  OpenNearWin();
  WinWith(SOLEffect::Star);
  // Two frames before the end there is no dialog, and one frame after it there is one, which pins
  // the length to within three frames.
  Advance(kLength - 0.04);
  EXPECT_TRUE(dialogs.empty());
  Advance(0.06);
  EXPECT_EQ(dialogs.size(), 1u);
}

// Skipping, by the button or by turning the device, ends the celebration at once.
struct SkipCase {
  const char* name;
  bool turn;
  double after;
};

class SOLSkipTest : public SOLWinEffectTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SOLSkipTest, SkipHidesEveryCardAndOpensTheDialogOnce) {
  const SkipCase& c = GetParam();
  OpenNearWin();
  WinWith(SOLEffect::Heart);
  Advance(c.after);
  // Forgets the sounds of the winning taps, so the count below covers the skip alone: one click
  // for the button, none for a turn.
  driver->audio().clear();
  if (c.turn) driver->resize(1280, 720);
  else driver->tap(*Effect().GetSkipButton());
  EXPECT_EQ(Visible(), 0);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].score, startScore);
  EXPECT_FALSE(Effect().IsRunning());
  EXPECT_FALSE(Effect().GetSkipButton()->activeSelf());
  EXPECT_EQ(CountSound("ButtonClick"), c.turn ? 0 : 1);
  // Runs a whole celebration's time after the skip. A flight that had merely been hidden would
  // reach its end here and open a second dialog.
  Advance(kLength);
  EXPECT_EQ(Visible(), 0);
  EXPECT_EQ(dialogs.size(), 1u);
  driver->tap(*Effect().GetSkipButton());
  EXPECT_EQ(dialogs.size(), 1u) << "nothing is left to skip";
}

INSTANTIATE_TEST_SUITE_P(Skips, SOLSkipTest,
                         ::testing::Values(SkipCase{"ButtonAtOnce", false, 0.0}, SkipCase{"ButtonMidFlight", false, 3.0},
                                           SkipCase{"TurnMidFlight", true, 3.0}, SkipCase{"TurnLate", true, 9.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SOLWinEffectTest, TurningTheDeviceRescalesTheShapesAndTheCards) {
  OpenNearWin();
  WinWith(SOLEffect::Circle);
  Advance(2.0);
  driver->resize(1280, 720);
  // Every shape is checked, not just the circle in flight, because a later win may use another.
  // The scale is looked up by the effect's number, while the clones keep one card scale in either
  // orientation.
  for (int shape = 0; shape < kEffectCount; ++shape)
    EXPECT_FLOAT_EQ(Effect().GetShape(static_cast<SOLEffect>(shape))->localScale().x,
                    WinEffectScale::Get(Resolution::Landscape, shape));
  for (const eng::SceneObject* clone : Clones()) EXPECT_FLOAT_EQ(clone->localScale().x, SOLWinEffect::kCardScale);
  driver->resize(720, 1280);
  EXPECT_FLOAT_EQ(Effect().GetShape(SOLEffect::Star)->localScale().x, WinEffectScale::Get(Resolution::Portrait, 0));
}

// Every shape keeps its flying cards inside the screen, in both orientations.
struct ScreenCase {
  const char* name;
  SOLEffect effect;
  int width, height;
};

class SOLOnScreenTest : public SOLWinEffectTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SOLOnScreenTest, FlyingCardsStayOnScreen) {
  const ScreenCase& c = GetParam();
  OpenNearWin(c.width, c.height);
  WinWith(c.effect);
  // Positions are measured from the centre of the view, so a card fits when its centre's distance
  // plus half its size stays within half the screen. With a half width of 3.6 and a half card of
  // 0.5, the centre may go out to 3.1.
  const eng::Vec2 half = Engine().view().worldSize() / 2.0f;
  for (double t = 0; t < kLength; t += 0.25) {
    Advance(0.25);
    for (const eng::SceneObject* clone : Clones()) {
      if (!clone->activeSelf()) continue;
      // The card as it lies unturned (a spinning card's corners may sweep a little further).
      const eng::Vec2 extent = eng::Vec2::scale(clone->worldScale(), clone->size()) / 2.0f;
      const eng::Vec2 at = clone->worldPosition();
      EXPECT_LE(std::abs(at.x) + extent.x, half.x + 0.01f) << clone->name() << " at " << t << " s";
      EXPECT_LE(std::abs(at.y) + extent.y, half.y + 0.01f) << clone->name() << " at " << t << " s";
    }
  }
}

// Besides the two usual orientations, the list tries wider, taller and almost square screens, and
// 900 by 900, where neither side is the longer.
INSTANTIATE_TEST_SUITE_P(Screens, SOLOnScreenTest,
                         ::testing::Values(ScreenCase{"StarPortrait", SOLEffect::Star, 720, 1280},
                                           ScreenCase{"HeartPortrait", SOLEffect::Heart, 720, 1280},
                                           ScreenCase{"SquarePortrait", SOLEffect::Square, 720, 1280},
                                           ScreenCase{"CirclePortrait", SOLEffect::Circle, 720, 1280},
                                           ScreenCase{"StarLandscape", SOLEffect::Star, 1280, 720},
                                           ScreenCase{"HeartLandscape", SOLEffect::Heart, 1280, 720},
                                           ScreenCase{"SquareLandscape", SOLEffect::Square, 1280, 720},
                                           ScreenCase{"CircleLandscape", SOLEffect::Circle, 1280, 720},
                                           ScreenCase{"SquareWide", SOLEffect::Square, 1600, 720},
                                           ScreenCase{"HeartWide", SOLEffect::Heart, 1600, 720},
                                           ScreenCase{"StarWide", SOLEffect::Star, 1600, 720},
                                           ScreenCase{"CircleWide", SOLEffect::Circle, 1600, 720},
                                           ScreenCase{"SquareNearlySquare", SOLEffect::Square, 1000, 900},
                                           ScreenCase{"HeartNearlySquare", SOLEffect::Heart, 1000, 900},
                                           ScreenCase{"StarTall", SOLEffect::Star, 600, 1300},
                                           ScreenCase{"SquareTall", SOLEffect::Square, 600, 1300},
                                           ScreenCase{"HeartSquare", SOLEffect::Heart, 900, 900},
                                           ScreenCase{"SquareSquare", SOLEffect::Square, 900, 900}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SOLWinEffectTest, UnknownCelebrationGoesStraightToTheDialog) {
  OpenNearWin();
  // The capture must exist before the win, since the message is logged while the celebration is
  // being started. No time is advanced: the dialog has to be there at once, or the player would be
  // left on a finished board.
  eng::ScopedLogCapture log;
  WinWith(static_cast<SOLEffect>(7));
  EXPECT_TRUE(log.contains("no celebration 7"));
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].score, startScore);
  EXPECT_FALSE(Effect().GetSkipButton()->activeSelf());
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
