#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FaceSprite.h"
#include "engine/scene/DrawList.h"
#include "play/CardFaces.h"
#include "shell/FaceSetSwitch.h"
#include "shell/PlayerOptions.h"
#include "tests/play/BoardGeometry.h"
#include "tests/shell/FaceLookScope.h"
#include "tests/spider_screen/SPIScreenFixture.h"

// The four-colour deck and the large indices on the Spider screen: what they change on show, and
// that the board, its saved game and (but for large indices in a long landscape column) the
// card positions stay as they were.
namespace VOK::SPIDER::test {
namespace {

constexpr float kCardHeight = 350.0f;
constexpr CORE::FaceLook kLooks[] = {{true, false}, {false, true}, {true, true}};

std::string LookName(CORE::FaceLook look) {
  return std::string(look.fourColour ? "four-colour" : "two-colour") + (look.largeIndex ? " large" : "");
}

class SPIFaceSetTest : public SPIScreenTest {
 protected:
  static void Choose(CORE::FaceLook look) { ::VOK::test::FaceLookScope::Choose(look); }
  ::VOK::test::FaceLookScope faces;
  // The screen as the app runs it: the face-set switch attached to the engine.
  void Open(const Layout& layout, int width, int height) {
    MakeSaved(layout);
    OpenScreen(width, height);
    FaceSetSwitch::Attach(Engine());
    Settle(0.5);
  }

  // Column 1 holds `down` face-down cards under `up` face-up ones; the other columns and the
  // stock take the rest of the pack, so the board holds exactly what is listed.
  // rowsDealt: rows dealt from the stock, so that the resume check takes a long face-up column (a
  // card off the sequence may lie in a column once for each row dealt on it).
  static Layout Shape(int down, int up, int rowsDealt = 0) {
    static const char* kRanks[] = {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"};
    int next = 0;
    auto card = [&](bool faceUp) { return std::string(faceUp ? "" : "~") + kRanks[next++ % 13] + "S"; };
    Layout layout;
    layout.stockRows = static_cast<std::size_t>(5 - rowsDealt);
    for (int i = 0; i < down + up; ++i) layout.columns[0].push_back(card(i >= down));
    const int rest = 54 + 10 * rowsDealt - down - up;
    for (int c = 1; c < 10; ++c) {
      const int size = rest / 9 + (c <= rest % 9 ? 1 : 0);
      for (int i = 0; i < size; ++i) layout.columns[static_cast<std::size_t>(c)].push_back(card(i + 1 == size));
    }
    return layout;
  }

  using Shown = ::VOK::test::ShownCard;
  // Every card object's sprite and position, by card index.
  std::map<int, Shown> Cards() const {
    std::map<int, Shown> shown;
    for (int c = 0; c < kSPIColumnCount; ++c)
      for (eng::SceneObject* obj : Model().Column(ColumnAt(c)))
        if (const std::optional<SPICard> card = Model().GetCard(obj)) shown[card->Index()] = {obj->sprite(), obj->localPosition()};
    for (eng::SceneObject* obj : Model().GetCardDeckObjects())
      if (const std::optional<SPICard> card = Model().GetCard(obj)) shown[card->Index()] = {obj->sprite(), obj->localPosition()};
    return shown;
  }
  // The strips column 1's cards leave uncovered, bottom card first (the top card has none).
  std::vector<float> Strips() const {
    std::vector<float> strips;
    const auto& column = Model().Column(SPIColumn::_1);
    for (std::size_t p = 0; p + 1 < column.size(); ++p)
      strips.push_back(column[p]->localPosition().y - column[p + 1]->localPosition().y);
    return strips;
  }
  // The flushed saved game but for its clock, which runs on while the test settles.
  std::string SaveBesideTheClock() const {
    nlohmann::json save = nlohmann::json::parse(FlushedSave(), nullptr, false);
    if (save.is_object()) save.erase("time");
    return save.dump();
  }
  // Column 1 holds `down` face-down cards under `up` face-up ones, laid as rows dealt and runs
  // built could lay them: seen from the top card down the face-up ranks climb from the Ace in runs
  // of runLength, in spades only, or spades and hearts by turns (two suits). Every row of the stock
  // is dealt; the other columns share the rest of the pack, each topped by one face-up card.
  static Layout LongColumn(int down, int up, SPIType type, int runLength = 13) {
    static const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const bool twoSuits = type == SPIType::SPITwoSuit;
    std::vector<std::string> pool;  // the pack, one name per card
    for (int copy = 0; copy < 8; ++copy)
      for (int rank = 0; rank < 13; ++rank) pool.push_back(std::string(kRanks[rank]) + (twoSuits && copy % 2 ? "H" : "S"));
    const auto take = [&pool](std::string name) {
      pool.erase(std::find(pool.begin(), pool.end(), name));
      return name;
    };
    Layout layout;
    layout.type = type;
    layout.stockRows = 0;
    auto& column = layout.columns[0];
    for (int d = up - 1; d >= 0; --d)
      column.push_back(take(std::string(kRanks[d % runLength]) + (twoSuits && d % 2 ? "H" : "S")));
    std::vector<std::string> under;
    for (int i = 0; i < down; ++i) under.push_back("~" + take(pool.back()));
    column.insert(column.begin(), under.begin(), under.end());
    for (std::size_t i = 0; i < pool.size(); ++i) {
      auto& other = layout.columns[1 + i % 9];
      other.push_back(i + 9 >= pool.size() ? pool[i] : "~" + pool[i]);
    }
    return layout;
  }
};

// Spider picture of a card index: suit block of 104, rank by index mod 13 (Ace first).
int Picture(int index) {
  static constexpr int kRankOffset[13] = {44, 48, 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40};
  return index / 104 + kRankOffset[index % 13];
}

TEST_F(SPIFaceSetTest, EachSetSwapsTheFacesOnShowAndNothingElse) {
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    Layout layout = Shape(4, 6);
    layout.type = SPIType::SPIFourSuit;
    layout.columns[3] = {"~KH", "QD", "JC", "10H"};
    layout.columns[4] = {"~2D", "3C", "9D"};
    layout.columns[5] = {"~4H", "5C"};
    layout.columns[6] = {"~6H", "7C"};
    layout.columns[7] = {"~8H", "9C"};
    layout.columns[8] = {"~AH", "2C"};
    layout.columns[9] = {"~3H", "JD"};
    Open(layout, width, height);
    const std::map<int, Shown> before = Cards();
    const std::string save = SaveBesideTheClock();
    for (const CORE::FaceLook look : kLooks) {
      SCOPED_TRACE(LookName(look) + " at " + std::to_string(width) + "x" + std::to_string(height));
      Choose(look);
      Settle(0.1);
      const int faces = ::VOK::test::ExpectFacesSwapped(before, Cards(), [&](int index) {
        return PLAY::CardFaceSprites(look)[static_cast<std::size_t>(Picture(index))];
      });
      EXPECT_GE(faces, 15);
      EXPECT_EQ(Records(), "");
      EXPECT_EQ(SaveBesideTheClock(), save);
      Choose({});
      Settle(0.1);
      for (const auto& [index, shown] : before) EXPECT_EQ(Cards().at(index).sprite, shown.sprite) << "card " << index;
    }
    driver.reset();
    scope.reset();
  }
}

// A card turned or dealt after the switch shows the chosen set too.
TEST_F(SPIFaceSetTest, CardsDealtAfterTheSwitchShowTheChosenSet) {
  Open(Shape(4, 2), 720, 1280);
  Choose({true, true});
  PressStock();
  Settle(3.0);
  for (int c = 0; c < kSPIColumnCount; ++c) {
    eng::SceneObject* top = Top(ColumnAt(c));
    const std::optional<SPICard> card = Model().GetCard(top);
    ASSERT_TRUE(card);
    EXPECT_EQ(top->sprite(), PLAY::CardFaceSprites({true, true})[static_cast<std::size_t>(Picture(card->Index()))]);
  }
}

// Under large indices a column that would run past the board's bottom is squeezed to fit: its
// face-down cards give way first, then its face-up cards share the rest evenly. Up to the lengths
// below every covered face-up card shows its whole large index, or its whole compact index; the
// longest column play can build (5 face-down cards under six runs of 13, one per row dealt) still
// lies wholly on the screen and clear of the bottom panel.
struct LongCase {
  const char* name;
  int width, height;
  int down, up;
  double shows;  // the least share of its height each covered face-up card shows
};

constexpr double kLeast = 12.0 / 350.0;
const LongCase kLongCases[] = {
    {"LandscapeLargeIndex", 1280, 720, 5, 13, CORE::kLargeIndexBand},
    {"LandscapeLargeIndexNoneDown", 1280, 720, 0, 14, CORE::kLargeIndexBand},
    {"LandscapeCompactIndex", 1280, 720, 5, 23, CORE::kCompactIndexBand},
    {"LandscapeLongest", 1280, 720, 5, 78, kLeast},
    {"WideCompactIndex", 1600, 720, 5, 23, CORE::kCompactIndexBand},
    {"PortraitLargeIndex", 720, 1280, 5, 36, CORE::kLargeIndexBand},
    {"PortraitCompactIndex", 720, 1280, 5, 66, CORE::kCompactIndexBand},
    {"PortraitLongest", 720, 1280, 5, 78, kLeast},
    {"PhoneLongest", 540, 960, 5, 78, kLeast},
};

class SPILongColumnTest : public SPIFaceSetTest, public ::testing::WithParamInterface<LongCase> {
 protected:
  // Every card of column 1 lies on the screen and, in portrait, clear of the bottom panel.
  void ExpectColumnOnTheBoard(bool landscape) const {
    const eng::SceneObject* pane = UI().object().find("PaneBot");
    ASSERT_NE(pane, nullptr);
    for (const eng::SceneObject* card : Model().Column(SPIColumn::_1)) {
      EXPECT_TRUE(PLAY::test::OnScreen(Engine(), card->worldRect())) << card->name() << " is clipped";
      if (!landscape) {
        EXPECT_FALSE(PLAY::test::Overlap(card->worldRect(), pane->worldRect())) << card->name() << " runs under the panel";
      }
    }
  }
};

// Without large indices the column keeps the compressed rule's proportions (two kinds of step,
// the longer four times the shorter in landscape, 100 to 45 in portrait), all shortened alike
// where it would leave the board.
TEST_P(SPILongColumnTest, ALongPlainColumnKeepsItsProportionsOnTheBoard) {
  const LongCase& c = GetParam();
  const bool landscape = c.width > c.height;
  Open(LongColumn(c.down, c.up, SPIType::SPITwoSuit), c.width, c.height);
  ASSERT_EQ(Model().Column(SPIColumn::_1).size(), static_cast<std::size_t>(c.down + c.up)) << "the layout was not resumed";
  ExpectColumnOnTheBoard(landscape);
  const std::vector<float> strips = Strips();
  const auto [shortest, longest] = std::minmax_element(strips.begin(), strips.end());
  for (std::size_t p = 0; p < strips.size(); ++p) {
    EXPECT_TRUE(std::abs(strips[p] - *shortest) < 0.01f || std::abs(strips[p] - *longest) < 0.01f) << "card " << p;
  }
  if (*longest - *shortest > 0.01f) {
    EXPECT_NEAR(*longest / *shortest, landscape ? 4.0f : 100.0f / 45.0f, 1e-3f);
  }
}

TEST_P(SPILongColumnTest, LargeIndicesSqueezeALongColumnOntoTheBoardAndKeepItsIndicesShown) {
  const LongCase& c = GetParam();
  const bool landscape = c.width > c.height;
  Open(LongColumn(c.down, c.up, SPIType::SPITwoSuit), c.width, c.height);
  ASSERT_EQ(Model().Column(SPIColumn::_1).size(), static_cast<std::size_t>(c.down + c.up)) << "the layout was not resumed";
  const std::vector<float> plain = Strips();
  const std::string save = SaveBesideTheClock();

  PlayerOptions::Set(PlayerOption::LargeIndices, true);
  Settle(0.1);
  const std::vector<float> large = Strips();
  const float downNatural = landscape ? 20.0f : 45.0f, upNatural = landscape ? 80.0f : 100.0f;
  for (std::size_t p = 0; p < large.size(); ++p) {
    if (static_cast<int>(p) < c.down) {
      EXPECT_GE(large[p], 10.0f - 0.01f) << "face-down card " << p << " vanishes";
      EXPECT_LE(large[p], downNatural + 0.01f) << "face-down card " << p;
      continue;
    }
    EXPECT_NEAR(large[p], large.back(), 0.01f) << "face-up card " << p << " has no even share";
    EXPECT_LE(large[p], upNatural + 0.01f) << "face-up card " << p;
    EXPECT_GE(large[p] / kCardHeight, c.shows - 1e-4) << "face-up card " << p << " hides part of its index";
  }
  ExpectColumnOnTheBoard(landscape);
  EXPECT_EQ(Records(), "");
  EXPECT_EQ(SaveBesideTheClock(), save);

  PlayerOptions::Set(PlayerOption::LargeIndices, false);
  Settle(0.1);
  EXPECT_EQ(Strips(), plain);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SPILongColumnTest, ::testing::ValuesIn(kLongCases),
                         [](const ::testing::TestParamInfo<LongCase>& info) { return std::string(info.param.name); });

// The squeezed column's cards take touches where they show: the middle of each movable card's
// visible strip hits that card, so the run from any of them can be picked up.
TEST_F(SPIFaceSetTest, ASqueezedColumnsCardsAreHitWhereTheyShow) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    PlayerOptions::Set(PlayerOption::LargeIndices, true);
    Open(LongColumn(5, width > height ? 23 : 66, SPIType::SPIOneSuit, 12), width, height);
    Settle(0.1);
    const auto& column = Model().Column(SPIColumn::_1);
    ASSERT_GT(column.size(), 12u);
    EXPECT_LT(column[column.size() - 2]->localPosition().y - column.back()->localPosition().y, width > height ? 80.0f : 100.0f)
        << "the column is not squeezed";
    const eng::DrawList& shown = Engine().drawList();
    for (std::size_t p = column.size() - 12; p < column.size(); ++p) {
      const eng::Rect rect = column[p]->worldRect();
      const float below = p + 1 < column.size() ? column[p + 1]->worldRect().max().y : rect.min().y;
      const eng::Vec2 point{rect.center().x, 0.5f * (rect.max().y + below)};
      EXPECT_EQ(shown.hitTest(point), column[p]) << "card " << p;
    }
    PlayerOptions::Set(PlayerOption::LargeIndices, false);
    driver.reset();
    scope.reset();
  }
}

// A column that fits above the board's bottom keeps its plain spacing, in either orientation.
TEST_F(SPIFaceSetTest, LargeIndicesMoveNoCardOfAShortOrPortraitColumn) {
  struct Case {
    int down, up, width, height;
  };
  for (const Case& c : {Case{0, 29, 720, 1280}, Case{5, 12, 1280, 720}, Case{4, 6, 1280, 720}}) {
    SCOPED_TRACE(std::to_string(c.down + c.up) + " cards at " + std::to_string(c.width));
    Open(Shape(c.down, c.up, 3), c.width, c.height);
    const std::vector<float> plain = Strips();
    PlayerOptions::Set(PlayerOption::LargeIndices, true);
    Settle(0.1);
    EXPECT_EQ(Strips(), plain);
    PlayerOptions::Set(PlayerOption::LargeIndices, false);
    driver.reset();
    scope.reset();
  }
}

}  // namespace
}  // namespace VOK::SPIDER::test
