#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "storage/PngCodec.h"
#include "core/FaceSprite.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "shell/GameConfig.h"
#include "spider/SPIDeck.h"
#include "spider_play/SPIGameSave.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"
#include "tests/e2e/SpiderBoard.h"
#include "tests/e2e/AppSession.h"
#include "tests/e2e/KlondikeBoard.h"

// The four-colour deck and the large indices on the real screens, played as a player would: the
// switches turned on in the settings popup, a game dealt, screenshots taken in both orientations
// and the pixels of each covered card's visible strip read.
namespace e2e {
namespace {

using json = nlohmann::json;

struct Look {
  const char* name;
  bool fourColour, largeIndex;
};

struct Rect {
  double x, y, w, h;
};

struct ShownCard {
  std::string sprite;
  Rect rect;
  std::string suit() const {
    const std::size_t from = sprite.find('_', 5) + 1;
    return sprite.substr(from, sprite.find('_', from) - from);
  }
};

class Screenshot {
 public:
  explicit Screenshot(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const eng::Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto decoded = VOK::CORE::PngCodec::Decode(png, path)) image_ = std::move(*decoded);
  }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  const unsigned char* at(int x, int y) const { return &image_.pixels[(static_cast<std::size_t>(y) * image_.width + x) * 4]; }

 private:
  eng::Image image_;
};

// Pixel kinds of the card inks: paper is near white, the border a light grey.
bool isInk(const unsigned char* p) { return std::min({p[0], p[1], p[2]}) < 150; }
bool isTeal(const unsigned char* p) { return p[1] - p[0] > 50 && p[2] - p[0] > 30 && p[1] >= p[2]; }
bool isBlue(const unsigned char* p) { return p[2] - p[0] > 80 && p[2] - p[1] > 40; }
bool isRed(const unsigned char* p) { return p[0] - p[1] > 80 && p[0] - p[2] > 60; }

// The box of a card given as shares of its width and height from its top-left corner.
struct Box {
  int x0, y0, x1, y1;
};
Box boxOf(const Rect& card, double left, double top, double right, double bottom) {
  return {static_cast<int>(card.x + left * card.w), static_cast<int>(card.y + top * card.h),
          static_cast<int>(card.x + right * card.w), static_cast<int>(card.y + bottom * card.h)};
}

template <class Test>
int count(const Screenshot& shot, const Box& box, Test test) {
  int n = 0;
  for (int y = std::max(box.y0, 0); y < std::min(box.y1, shot.height()); ++y)
    for (int x = std::max(box.x0, 0); x < std::min(box.x1, shot.width()); ++x) n += test(shot.at(x, y)) ? 1 : 0;
  return n;
}

// The rows from the box's first row of ink down to the first row without, in pixels.
int firstInkRun(const Screenshot& shot, const Box& box) {
  int run = 0;
  bool started = false;
  for (int y = box.y0; y < box.y1; ++y) {
    bool ink = false;
    for (int x = box.x0; x < box.x1 && !ink; ++x) ink = isInk(shot.at(x, y));
    if (ink) started = true, ++run;
    else if (started) break;
  }
  return run;
}

std::vector<ShownCard> faceUpCards(const json& state) {
  std::vector<ShownCard> cards;
  for (const json& object : state["objects"]) {
    const std::string sprite = object.value("sprite", "");
    if (!object.value("visible", false) || sprite.rfind("face_", 0) != 0 || !object.contains("rect")) continue;
    const json& r = object["rect"];
    cards.push_back({sprite, {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()}});
  }
  return cards;
}

// The card fanned over this one: lying lower in its column (down), or to its right at the same
// height as in the talon; the nearest one, or null when none overlaps it.
const ShownCard* cardOver(const std::vector<ShownCard>& cards, const ShownCard& card, bool down) {
  const auto along = [down](const Rect& r) { return down ? r.y : r.x; };
  const auto across = [down](const Rect& r) { return down ? r.x : r.y; };
  const double length = down ? card.rect.h : card.rect.w;
  const ShownCard* over = nullptr;
  for (const ShownCard& other : cards) {
    const double step = along(other.rect) - along(card.rect);
    if (std::abs(across(other.rect) - across(card.rect)) > 1 || step <= 1 || step >= length) continue;
    if (!over || along(other.rect) < along(over->rect)) over = &other;
  }
  return over;
}
const ShownCard* cardOn(const std::vector<ShownCard>& cards, const ShownCard& card) { return cardOver(cards, card, true); }
const ShownCard* cardBeside(const std::vector<ShownCard>& cards, const ShownCard& card) { return cardOver(cards, card, false); }

int coveredCount(const json& state) {
  const std::vector<ShownCard> cards = faceUpCards(state);
  int covered = 0;
  for (const ShownCard& card : cards) covered += cardOn(cards, card) ? 1 : 0;
  return covered;
}

// Runs the app's clock on in frames of a tenth of a second: the screens settle the same, in
// fewer frames than at the display rate.
json advance(double seconds) { return {{"cmd", "advance"}, {"seconds", seconds}, {"frame", 0.1}}; }

// Opens the menu's settings, the options page, taps the toggles asked for and closes the popup.
void tapSwitches(AppSession& app, bool fourColour, bool largeIndices) {
  app.send({{"cmd", "tap"}, {"object", "Canvas/ButtonStrip/Settings"}});
  app.send(advance(1.5));
  app.send({{"cmd", "tap"}, {"object", "Canvas/SettingPopup/Window/Panel/Options"}});
  app.send(advance(1.0));
  const std::string rows = "Canvas/SettingPopup/Window/Panel/OptionsPage/Rows/";
  for (const auto& [on, row] : {std::pair{fourColour, "FourColour"}, std::pair{largeIndices, "LargeIndices"}}) {
    if (!on) continue;
    app.send({{"cmd", "tap"}, {"object", rows + row + "/Toggle"}});
    app.send(advance(0.3));
  }
  app.send({{"cmd", "tap"}, {"object", "Canvas/SettingPopup/Window/Panel/OptionsPage/Close"}});
  app.send(advance(1.5));
}

// Taps the first shown button whose name (the path's last part) begins with the text.
void TapNamed(AppSession& app, const std::string& prefix) {
  const json state = app.state();
  for (const json& object : state["objects"]) {
    const std::string path = object.value("path", "");
    const std::string name = path.substr(path.rfind('/') + 1);
    if (object.value("visible", false) && object.value("button", false) && name.rfind(prefix, 0) == 0) {
      app.send({{"cmd", "tap"}, {"object", path}});
      return;
    }
  }
  ADD_FAILURE() << "no shown button " << prefix;
}

// Plays Klondike until a face-up card lies covered in a column, then turns the stock twice.
void playUntilCovered(AppSession& app) {
  for (int step = 0; step < 60 && coveredCount(app.state()) < 2; ++step) {
    const json state = app.state();
    const KlondikeBoard board(state);
    const std::optional<KlondikeMove> move = board.nextMove();
    app.send(move ? board.command(state, *move) : json{{"cmd", "tap"}, {"object", board.stockButton()}});
    app.send(advance(1.5));
  }
  // The stock's button is read before each press: the last card turned swaps it for the empty
  // stock's image, and a press on that image swaps them back.
  for (int i = 0; i < 2; ++i) {
    app.send({{"cmd", "tap"}, {"object", KlondikeBoard(app.state()).stockButton()}});
    app.send(advance(1.5));
  }
}

class FaceSetScreenTest : public ::testing::TestWithParam<Look> {
 protected:
  void TurnOnSwitches(AppSession& app) { tapSwitches(app, GetParam().fourColour, GetParam().largeIndex); }
  // From the menu, with the look's switches turned on there, to a new game of the rules chosen
  // (asked at once, or through the new-game button when the screen deals at once).
  void OpenGame(AppSession& app, const std::string& play, const std::string& rules, const std::string& newGame = "") {
    app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
    app.send(advance(2));
    TurnOnSwitches(app);
    app.send({{"cmd", "tap"}, {"object", play}});
    app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 10}});
    app.send(advance(newGame.empty() ? 2 : 4));
    if (!newGame.empty()) {
      app.send({{"cmd", "tap"}, {"object", newGame}});
      app.send(advance(1.5));
    }
    TapNamed(app, rules);
    app.send(advance(6));
  }
  void CheckBothOrientations(AppSession& app, const std::string& game, int minimumCovered) {
    CheckScreen(app, game + "_portrait_" + GetParam().name, minimumCovered);
    app.send({{"cmd", "resize"}, {"width", 1280}, {"height", 720}});
    app.send(advance(2));
    CheckScreen(app, game + "_landscape_" + GetParam().name, minimumCovered);
    EXPECT_EQ(app.finish(), 0);
  }

  // Checks the screen as shown: every face on show is of the chosen set and lies on the screen,
  // and each covered face-up card's strip shows its index in the chosen colours and size.
  void CheckScreen(AppSession& app, const std::string& name, int minimumCovered) {
    SCOPED_TRACE(name);
    const Look look = GetParam();
    const std::filesystem::path folder = AppSession::testFolder(name);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "screen.png").string();
    const json reply = app.send({{"cmd", "screenshot"}, {"path", path}});
    const Screenshot shot(path);
    ASSERT_GT(shot.width(), 0);
    const std::vector<ShownCard> cards = faceUpCards(app.state());
    int covered = 0;
    for (const ShownCard& card : cards) {
      EXPECT_EQ(card.sprite.ends_with("_big"), look.largeIndex) << card.sprite;
      EXPECT_EQ(card.sprite.find("_c4") != std::string::npos, look.fourColour && (card.suit() == "club" || card.suit() == "diamond"))
          << card.sprite;
      EXPECT_GE(card.rect.x, -0.5) << card.sprite << " is clipped";
      EXPECT_GE(card.rect.y, -0.5) << card.sprite << " is clipped";
      EXPECT_LE(card.rect.x + card.rect.w, shot.width() + 0.5) << card.sprite << " is clipped";
      EXPECT_LE(card.rect.y + card.rect.h, shot.height() + 0.5) << card.sprite << " is clipped";
      if (const ShownCard* beside = cardBeside(cards, card); beside && look.largeIndex) {
        const double strip = (beside->rect.x - card.rect.x) / card.rect.w;
        EXPECT_GE(strip, 0.34 - 0.01) << card.sprite << " shows too little of its side";
        EXPECT_GE(firstInkRun(shot, boxOf(card.rect, 0.04, 0.02, std::min(strip, 0.32), 0.2)) / card.rect.h, 0.165)
            << card.sprite << " rank height in the fan";
      }
      const ShownCard* on = cardOn(cards, card);
      if (!on) continue;
      ++covered;
      const double strip = (on->rect.y - card.rect.y) / card.rect.h;
      if (look.largeIndex) EXPECT_GE(strip, 3.0 / 14.0 - 0.01) << card.sprite << " shows too little of itself";
      // The rank: a taller glyph in the large set; its ink colour tells the four-colour set.
      // The box starts below the card's top edge, whose smoothed pixels take in what lies behind.
      const Box rank = boxOf(card.rect, 0.04, 0.02, look.largeIndex ? 0.32 : 0.26, std::min(strip, 0.2));
      const double run = firstInkRun(shot, rank) / card.rect.h;
      if (look.largeIndex) EXPECT_GE(run, 0.165) << card.sprite << " rank height";
      else EXPECT_LE(run, 0.16) << card.sprite << " rank height";
      const std::string suit = card.suit();
      const int teal = count(shot, rank, isTeal), blue = count(shot, rank, isBlue), red = count(shot, rank, isRed);
      const bool four = look.fourColour;
      EXPECT_EQ(teal > 20, four && suit == "club") << card.sprite << " teal " << teal;
      EXPECT_EQ(blue > 20, four && suit == "diamond") << card.sprite << " blue " << blue;
      EXPECT_EQ(red > 20, suit == "heart" || (!four && suit == "diamond")) << card.sprite << " red " << red;
      // The large index's suit beside the rank, inside the strip.
      if (look.largeIndex) {
        const Box beside = boxOf(card.rect, 0.40, 0.03, 0.64, std::min(strip, 0.2));
        EXPECT_GT(count(shot, beside, isInk), static_cast<int>(0.01 * card.rect.w * card.rect.h)) << card.sprite << " suit";
      }
    }
    EXPECT_GE(covered, minimumCovered) << "covered face-up cards checked";
    (void)reply;
  }
};

TEST_P(FaceSetScreenTest, KlondikeStripsShowTheChosenIndexInBothOrientations) {
  AppSession app(AppSession::testFolder("klondike"), 720, 1280);
  OpenGame(app, "Canvas/Games/Portrait/Klondike/Play", "Draw3");
  playUntilCovered(app);
  CheckBothOrientations(app, "klondike", 1);
}

TEST_P(FaceSetScreenTest, SpiderStripsShowTheChosenIndexInBothOrientations) {
  AppSession app(AppSession::testFolder("spider"), 720, 1280);
  OpenGame(app, "Canvas/Games/Portrait/Spider/Play", "Suit4", "MainCanvas/Spider/SPIGame/PaneBot/NewGame");
  for (int i = 0; i < 2; ++i) {
    TapNamed(app, "Deck");
    app.send(advance(3));
  }
  CheckBothOrientations(app, "spider", 10);
}

// Every card object of the board as shown, by name: where it lies and whether it shows its face
// (the face named in the plain set, whichever set shows it).
std::map<std::string, std::string> boardAsShown(const json& state) {
  std::map<std::string, std::string> shown;
  for (const json& object : state["objects"]) {
    const std::string path = object.value("path", ""), sprite = object.value("sprite", "");
    if (path.rfind(KlondikeBoard::kRoot, 0) != 0 || !object.value("visible", false) || !object.contains("rect")) continue;
    if (sprite.rfind("face_", 0) != 0 && sprite.rfind("back_", 0) != 0) continue;
    const auto r = object["rect"].get<std::vector<double>>();
    char where[96];
    std::snprintf(where, sizeof where, " at %.0f,%.0f %.0fx%.0f", r[0], r[1], r[2], r[3]);
    shown[path] = VOK::CORE::FaceSpriteIn(sprite, {}) + where;
  }
  return shown;
}

// From the splash to a game's board (its menu button given), the face switches asked for tapped
// in the menu's settings.
void toGameTappingSwitches(AppSession& app, const std::string& play, bool fourColour, bool largeIndices) {
  app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
  app.send(advance(2));
  tapSwitches(app, fourColour, largeIndices);
  app.send({{"cmd", "tap"}, {"object", play}});
  app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 10}});
  app.send(advance(2));
}
void toKlondikeTappingBothSwitches(AppSession& app) {
  toGameTappingSwitches(app, "Canvas/Games/Portrait/Klondike/Play", true, true);
}

// A Klondike game played with both face switches on, quit, and resumed with both off is the same
// game: every card where it was, face up or down as it was, the score and moves as they were.
TEST(FaceSetResumeTest, AGamePlayedWithTheFaceSetsOnResumesTheSameWithThemOff) {
  const std::filesystem::path work = AppSession::testFolder("resume");
  std::map<std::string, std::string> played;
  std::string score, moves;
  {
    AppSession app(work, 720, 1280);
    toKlondikeTappingBothSwitches(app);
    TapNamed(app, "Draw3");
    app.send(advance(6));
    playUntilCovered(app);
    // Every tenth second of play costs points: stopping just after one leaves the resumed game
    // nine seconds before the next.
    for (int i = 0; i < 12 && KlondikeBoard::clockSeconds(KlondikeBoard::text(app.state(), "Header/Time/Value")) % 10 != 0; ++i)
      app.send(advance(1));
    const json state = app.state();
    played = boardAsShown(state);
    EXPECT_GE(played.size(), 30u) << "card objects on show";
    score = KlondikeBoard::text(state, "Header/Score/Value");
    moves = KlondikeBoard::text(state, "Header/Moves/Value");
    EXPECT_NE(moves, "0");
    int large = 0;
    for (const json& object : state["objects"]) large += object.value("sprite", "").ends_with("_big") ? 1 : 0;
    EXPECT_GE(large, 5) << "the game was played with large indices";
    app.send({{"cmd", "quit"}});
    ASSERT_EQ(app.finish(), 0) << app.log();
  }
  AppSession app(work, 720, 1280);
  toKlondikeTappingBothSwitches(app);
  const json state = app.state();
  for (const json& object : state["objects"]) {
    const std::string sprite = object.value("sprite", "");
    EXPECT_EQ(VOK::CORE::FaceSpriteIn(sprite, {}), sprite) << object.value("path", "") << " keeps a face of another set";
  }
  EXPECT_EQ(boardAsShown(state), played);
  EXPECT_EQ(KlondikeBoard::text(state, "Header/Score/Value"), score);
  EXPECT_EQ(KlondikeBoard::text(state, "Header/Moves/Value"), moves);
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

// A saved two-suit Spider game with long columns, written into the app's store before it starts:
// column 1 holds 5 face-down cards under 23 face-up ones, column 2 5 under 13; seen from the top
// down the face-up ranks climb from the Ace, spades and hearts by turns; every row is dealt and the
// other columns share the rest of the pack.
void writeLongColumnsGame(const std::filesystem::path& writable) {
  using Key = VOK::GameConfig::KEY_GAME_PLAY_SPIDER;
  using VOK::SPIDER::SPICard;
  VOK::SPIDER::SPIDeck pack(VOK::SPIDER::SPIType::SPITwoSuit);
  std::map<std::pair<int, int>, std::vector<int>> free;  // (suit, rank) -> card indices
  for (const SPICard& card : pack.AvaliableCards()) free[{card.SuitNumber(), card.RankOrder()}].push_back(card.Index());
  const int hearts = free.rbegin()->first.first;
  const auto take = [&free](std::pair<int, int> key) {
    const int index = free[key].back();
    free[key].pop_back();
    return index;
  };
  VOK::SPIDER::SPIGameSave save;
  for (const auto& [column, up] : {std::pair{0, 23}, std::pair{1, 13}}) {
    std::vector<int>& cards = save.indexCardInPlaying[static_cast<std::size_t>(column)].lIndex;
    for (int d = up - 1; d >= 0; --d) cards.push_back(take({d % 2 ? hearts : 0, d % 13}));
    for (int i = 0; i < 5; ++i) cards.insert(cards.begin(), take({i % 2 ? hearts : 0, 12 - i}));
    for (int i = 5; i < 5 + up; ++i) save.flipCard[static_cast<std::size_t>(cards[static_cast<std::size_t>(i)])] = true;
  }
  std::vector<int> rest;
  for (const auto& [key, indices] : free) rest.insert(rest.end(), indices.begin(), indices.end());
  for (std::size_t i = 0; i < rest.size(); ++i) save.indexCardInPlaying[2 + i % 8].lIndex.push_back(rest[i]);
  for (std::size_t c = 2; c < 10; ++c) save.flipCard[static_cast<std::size_t>(save.indexCardInPlaying[c].lIndex.back())] = true;
  std::filesystem::create_directories(writable);
  VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Load(AppSession::builtDataFolder() + "/settings.json"));
  eng::Platform::setPrefs(std::make_shared<eng::SqlitePreferenceStore>((writable / "prefs.sqlite").string()));
  {
    VOK::CORE::IOManager io;
    io.Set(Key::KEY_SPI_GAME_SAVE, save.ToJson(), true);
    io.Set(Key::KEY_SPI_GAME_IS_SAVED, true, true);
    io.Set(Key::KEY_SPI_TYPE_PLAYING, static_cast<int>(VOK::SPIDER::SPIType::SPITwoSuit), true);
    io.Set(Key::KEY_SPI_FIRST_TIME_TO_PLAY, false, true);
    io.SaveAll();
  }
  eng::Platform::useMemoryPrefs();
}

// Large indices on, the long columns resumed: every face on show lies on the screen and, in
// portrait, clear of the bottom panel; every covered face-up card's strip shows its large index,
// or where the column is squeezed tighter (landscape), its whole compact index in the suit's ink.
TEST(SpiderLongColumnScreenTest, SqueezedColumnsShowEveryIndexAndStayOnScreen) {
  const std::filesystem::path work = AppSession::testFolder("spider_long");
  writeLongColumnsGame(work / "user");
  AppSession app(work, 720, 1280);
  toGameTappingSwitches(app, "Canvas/Games/Portrait/Spider/Play", false, true);
  app.send(advance(1));
  for (const auto& [name, width, height] : {std::tuple{"portrait", 720, 1280}, std::tuple{"landscape", 1280, 720}}) {
    SCOPED_TRACE(name);
    app.send({{"cmd", "resize"}, {"width", width}, {"height", height}});
    app.send(advance(2));
    const std::filesystem::path folder = AppSession::testFolder(std::string("spider_long_") + name);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "screen.png").string();
    app.send({{"cmd", "screenshot"}, {"path", path}});
    const Screenshot shot(path);
    ASSERT_GT(shot.width(), 0);
    const json state = app.state();
    const json* pane = AppSession::findObject(state, std::string(SpiderBoard::kRoot) + "/PaneBot");
    ASSERT_NE(pane, nullptr);
    const double paneTop = (*pane)["rect"][1].get<double>();
    const std::vector<ShownCard> cards = faceUpCards(state);
    int covered = 0, squeezed = 0;
    for (const ShownCard& card : cards) {
      EXPECT_TRUE(card.sprite.ends_with("_big")) << card.sprite;
      EXPECT_GE(card.rect.y, -0.5) << card.sprite << " is clipped";
      EXPECT_LE(card.rect.y + card.rect.h, shot.height() + 0.5) << card.sprite << " is clipped";
      if (width < height) {
        EXPECT_LE(card.rect.y + card.rect.h, paneTop + 0.5) << card.sprite << " runs under the panel";
      }
      const ShownCard* on = cardOn(cards, card);
      if (!on) continue;
      ++covered;
      const double strip = (on->rect.y - card.rect.y) / card.rect.h;
      const bool red = card.suit() == "heart";
      if (strip >= VOK::CORE::kLargeIndexBand - 0.01) {
        const Box rank = boxOf(card.rect, 0.04, 0.02, 0.32, std::min(strip, 0.2));
        EXPECT_GE(firstInkRun(shot, rank) / card.rect.h, 0.165) << card.sprite << " rank height";
        continue;
      }
      ++squeezed;
      EXPECT_GE(strip, VOK::CORE::kCompactIndexBand - 0.01) << card.sprite << " shows too little of itself";
      // The compact index's ink lies whole inside the strip: it ends in a clear row above the card
      // over it.
      const Box compact = boxOf(card.rect, VOK::CORE::kCompactIndexLeft, 0.02, 0.96, strip);
      EXPECT_GE(firstInkRun(shot, compact) / card.rect.h, 0.07) << card.sprite << " compact index height";
      EXPECT_EQ(count(shot, {compact.x0, compact.y1 - 1, compact.x1, compact.y1}, isInk), 0)
          << card.sprite << " compact index cut by the card over it";
      EXPECT_EQ(count(shot, compact, isRed) > 10, red) << card.sprite << " compact index ink";
    }
    EXPECT_GE(covered, 34) << "covered face-up cards checked";
    if (width > height) {
      EXPECT_GE(squeezed, 20) << "cards of the squeezed column checked";
    }
  }
  EXPECT_EQ(app.finish(), 0) << app.log();
}

INSTANTIATE_TEST_SUITE_P(Looks, FaceSetScreenTest,
                         ::testing::Values(Look{"plain", false, false}, Look{"fourColour", true, false},
                                           Look{"largeIndices", false, true}, Look{"both", true, true}),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
