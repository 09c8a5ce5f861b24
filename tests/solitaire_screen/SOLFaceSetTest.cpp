#include <map>
#include <string>
#include <vector>

#include "core/FaceSprite.h"
#include "play/CardFaces.h"
#include "shell/FaceSetSwitch.h"
#include "shell/PlayerOptions.h"
#include "tests/shell/FaceLookScope.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

// The four-colour deck and the large indices on the Klondike screen: the faces on show swap to
// the chosen set, the board, its saved game and every position stay, and the strips a covered
// card shows hold the large index whole.
namespace VOK::SOLITAIRE::test {
namespace {

constexpr CORE::FaceLook kLooks[] = {{true, false}, {false, true}, {true, true}};

class SOLFaceSetTest : public SOLFeatureTest {
 protected:
  static void Choose(CORE::FaceLook look) { ::VOK::test::FaceLookScope::Choose(look); }
  ::VOK::test::FaceLookScope faces;
  // A draw-three game under way, its talon fanned, on the screen as the app runs it (with the
  // face-set switch attached to the engine).
  void OpenGame(int width, int height) {
    Layout layout;
    layout.rules = SOLRules::ThreeCard;
    layout.columns = {{"9D"}, {"~3S", "QH", "JC"}, {"~4S", "~5S", "10D", "9C"}, {"~6S", "~7S", "~8S", "KC", "QD"},
                      {"~9S", "2H"}, {"~10S", "~JS", "~AC", "KD", "QS", "JD"}, {"AS"}};
    layout.foundations[0] = {"AH"};
    MakeSaved(layout);
    Launch(layout.rules, 0, width, height);
    FaceSetSwitch::Attach(Engine());
    Settle();
    Manager().StopTimeCount();
    PressStock();
    Settle();
    PressStock();
    Settle();
  }
  using Shown = ::VOK::test::ShownCard;
  std::map<int, Shown> Cards() const {
    std::map<int, Shown> shown;
    for (int index = 0; index < 52; ++index)
      if (const eng::SceneObject* obj = ObjectOf(index)) shown[index] = {obj->sprite(), obj->worldPosition()};
    return shown;
  }
  void ResetScreen() {
    driver.reset();
    scope.reset();
  }
};

const std::pair<int, int> kFaceScreens[] = {{720, 1280}, {1280, 720}};

TEST_F(SOLFaceSetTest, EachSetSwapsTheFacesOnShowAndNothingElse) {
  for (const auto& [width, height] : kFaceScreens) {
    OpenGame(width, height);
    const std::map<int, Shown> before = Cards();
    const Board board = Snapshot();
    const std::string save = FlushedSave();
    for (const CORE::FaceLook look : kLooks) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (look.fourColour ? " four-colour" : "") +
                   (look.largeIndex ? " large" : ""));
      Choose(look);
      Settle(0.1);
      const int faces = ::VOK::test::ExpectFacesSwapped(before, Cards(), [&](int index) {
        return PLAY::CardFaceSprites(look)[static_cast<std::size_t>(index)];
      });
      EXPECT_GE(faces, 14);
      EXPECT_TRUE(Snapshot() == board);
      EXPECT_EQ(FlushedSave(), save);
      EXPECT_EQ(Records(), "");
      Choose({});
      Settle(0.1);
      for (const auto& [index, shown] : before) EXPECT_EQ(Cards().at(index).sprite, shown.sprite) << "card " << index;
    }
    ResetScreen();
  }
}

TEST_F(SOLFaceSetTest, CardsTurnedAfterTheSwitchShowTheChosenSet) {
  OpenGame(720, 1280);
  Choose({true, true});
  PressStock();
  Settle();
  for (const eng::SceneObject* card : DeckUI().GetListCardAppear()) {
    EXPECT_TRUE(card->sprite().ends_with("_big")) << card->sprite();
  }
  eng::SceneObject* top = Talon();
  ASSERT_NE(top, nullptr);
  const std::string turned = top->sprite();
  EXPECT_EQ(turned, CORE::FaceSpriteIn(turned, {true, true}));
}

// Where a card lies covered, the strip it shows is at least the large index's band (columns,
// fanned downwards) or its left strip (the talon, fanned sideways), in both orientations.
TEST_F(SOLFaceSetTest, CoveredCardsShowTheWholeLargeIndex) {
  for (const auto& [width, height] : kFaceScreens) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    OpenGame(width, height);
    Choose({false, true});
    Settle(0.1);
    int checked = 0;
    for (int c = 0; c < kColumnCount; ++c) {
      const auto& column = Manager().CardStay[static_cast<std::size_t>(c)];
      for (std::size_t p = 0; p + 1 < column.size(); ++p) {
        if (column[p]->sprite().rfind("face_", 0) != 0) continue;
        const eng::Rect covered = column[p]->worldRect(), over = column[p + 1]->worldRect();
        const float strip = (covered.y + covered.height) - (over.y + over.height);
        EXPECT_GE(strip, static_cast<float>(CORE::kLargeIndexBand) * covered.height) << "column " << c << " card " << p;
        ++checked;
      }
    }
    const auto& fan = DeckUI().GetListCardAppear();
    ASSERT_EQ(fan.size(), 3u);
    for (std::size_t i = 1; i < fan.size(); ++i) {
      const eng::Rect covered = fan[i]->worldRect(), over = fan[i - 1]->worldRect();
      EXPECT_GE(over.x - covered.x, static_cast<float>(CORE::kLargeIndexStrip) * covered.width) << "talon card " << i;
      ++checked;
    }
    EXPECT_GE(checked, 6);
    ResetScreen();
  }
}

// The longest column play can build (six face-down cards under a King-to-Ace run) keeps the large
// index's band on every covered face-up card and lies wholly on the screen, clear of the bottom
// panel where it stays (portrait), on every screen shape.
TEST_F(SOLFaceSetTest, TheLongestColumnShowsEveryLargeIndexOnTheScreen) {
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{540, 960}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Layout layout;
    layout.columns[6] = {"~2C", "~3C", "~4C", "~5C", "~6C", "~7C", "KS", "QH", "JS", "10H", "9S", "8H", "7S", "6H",
                         "5S", "4H", "3S", "2H", "AS"};
    MakeSaved(layout);
    Launch(layout.rules, 0, width, height);
    FaceSetSwitch::Attach(Engine());
    Choose({false, true});
    Settle(0.5);
    const auto& column = Manager().CardStay[6];
    ASSERT_EQ(column.size(), 19u) << "the layout was not resumed";
    const eng::SceneObject* pane = Manager().object().find("PaneBot");
    ASSERT_NE(pane, nullptr);
    const eng::Vec2 half = Engine().view().worldSize() * 0.5f;
    for (std::size_t p = 0; p < column.size(); ++p) {
      const eng::Rect rect = column[p]->worldRect();
      EXPECT_GE(rect.y, -half.y) << "card " << p << " is clipped";
      if (width < height) {
        EXPECT_GE(rect.y, pane->worldRect().max().y) << "card " << p << " runs under the panel";
      }
      if (p < 6 || p + 1 == column.size()) continue;
      const float strip = rect.max().y - column[p + 1]->worldRect().max().y;
      EXPECT_GE(strip, static_cast<float>(CORE::kLargeIndexBand) * rect.height) << "card " << p;
    }
    ResetScreen();
  }
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
