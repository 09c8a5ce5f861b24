#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FaceSprite.h"
#include "play/CardFaces.h"
#include "shell/FaceSetSwitch.h"
#include "shell/PlayerOptions.h"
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
  float Length() const { return -Model().Column(SPIColumn::_1).back()->localPosition().y; }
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

// A long landscape column is squeezed to the same length either way; with large indices its
// face-down cards take 20 each and its face-up cards share the rest evenly, so a run of up to
// thirteen covered face-up cards shows every card's whole index band.
TEST_F(SPIFaceSetTest, LargeIndicesShareALongColumnAmongItsFaceUpCards) {
  struct Case {
    int down, up;
  };
  for (const Case& shape : {Case{6, 13}, Case{2, 14}, Case{1, 20}, Case{0, 30}}) {
    SCOPED_TRACE(std::to_string(shape.down) + " down, " + std::to_string(shape.up) + " up");
    Open(Shape(shape.down, shape.up, 3), 1280, 720);
    const std::vector<float> plain = Strips();
    const float length = Length();
    const std::string save = SaveBesideTheClock();
    ASSERT_EQ(plain.size(), static_cast<std::size_t>(shape.down + shape.up - 1));

    PlayerOptions::Set(PlayerOption::LargeIndices, true);
    Settle(0.1);
    const std::vector<float> large = Strips();
    EXPECT_FLOAT_EQ(Length(), length) << "the column grew";
    const float band = static_cast<float>(CORE::kLargeIndexBand) * kCardHeight;
    const int coveredUp = shape.up - 1;
    const float share = std::min(80.0f, (length - 20.0f * static_cast<float>(shape.down)) / static_cast<float>(coveredUp));
    const float smallestPlainUp = *std::min_element(plain.begin() + shape.down, plain.end());
    for (std::size_t p = 0; p < large.size(); ++p) {
      if (static_cast<int>(p) < shape.down) {
        EXPECT_FLOAT_EQ(large[p], 20.0f) << "face-down card " << p;
        continue;
      }
      EXPECT_NEAR(large[p], share, 0.01f) << "face-up card " << p;
      EXPECT_GE(large[p], smallestPlainUp) << "face-up card " << p << " shows less than before";
      if (coveredUp <= 13) EXPECT_GE(large[p], band) << "face-up card " << p << " hides part of its index";
    }
    EXPECT_EQ(Records(), "");
    EXPECT_EQ(SaveBesideTheClock(), save);

    PlayerOptions::Set(PlayerOption::LargeIndices, false);
    Settle(0.1);
    EXPECT_EQ(Strips(), plain);
    driver.reset();
    scope.reset();
  }
}

// Outside a long landscape column nothing moves: portrait columns, and short landscape ones.
TEST_F(SPIFaceSetTest, LargeIndicesMoveNoCardOfAShortOrPortraitColumn) {
  struct Case {
    int down, up, width, height;
  };
  for (const Case& c : {Case{0, 30, 720, 1280}, Case{5, 12, 1280, 720}, Case{4, 6, 1280, 720}}) {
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
