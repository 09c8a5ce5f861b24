/*
 * Plays one deal of the draw-one library in the real app twice, first as a stepped replay of its
 * solution and then by hand with the same moves, and compares the statistics popup after each. The
 * deal number read from the board header leads through the library to the deal and its solution,
 * which set up a model deck in the test process. That deck supplies the steps, and the screen
 * dumps show where each card lies and what to tap or drag. Both app runs share one work folder, so
 * the second reads what the first stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "solitaire/DealLibrary.h"
#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "storage/AppSettings.h"
#include "tests/e2e/AppSession.h"
#include "tests/e2e/KlondikeBoard.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using VOK::SOLITAIRE::SOLPileName;

const std::string kStatsRoot = KlondikeBoard::kRoot;
const std::string kPopups = "MainCanvas/Solitaire/SOLPopups";

// The draw-one library as the app ships it, read here to know each deal's solution.
struct Library {
  // Indexed by what places.IndexOf returns; the deal string found here is in turn the key into
  // solutions.
  std::vector<std::string> deals;
  std::unordered_map<std::string, std::string> solutions;
  VOK::SOLITAIRE::LibraryIndex places;

  // Settings, file system and controller are set up in the test process before the library is
  // loaded, because the loader runs here and not in the app. A false result makes SetUp skip the
  // test.
  bool Load() {
    const std::string data = AppSession::builtDataFolder();
    eng::ScopedLogCapture quiet;
    VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Load(data + "/settings.json"));
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(data, fs::temp_directory_path().string()));
    VOK::SOLITAIRE::SOLController::Instance().Initialize();
    std::string error;
    return VOK::SOLITAIRE::DealLibrary::Klondike(VOK::SOLITAIRE::SOLDrawType::Draw1)
        .LoadKlondike(deals, solutions, error, &places);
  }
  // The deal of a draw-one number ("Deal 130042" names file 3, record 42).
  std::optional<std::string> DealOf(int number) const {
    // The first digit must be 1, the next is the file and the last four are the record: 130042 /
    // 100000 = 1, 130042 / 10000 % 10 = 3, 130042 % 10000 = 42. The -1 that dealNumber gives for
    // an unreadable label divides to 0 and is turned away here too.
    if (number / 100000 != 1) return std::nullopt;
    const std::optional<int> index = places.IndexOf({number / 10000 % 10, number % 10000});
    if (!index) return std::nullopt;
    return deals[static_cast<std::size_t>(*index)];
  }
};

// A missing object and one without a text field both read as empty.
std::string text(const json& state, const std::string& path) {
  const json* object = AppSession::findObject(state, path);
  return object ? object->value("text", "") : "";
}

// A missing object counts as hidden, so the wait loops can poll for panels that do not exist yet.
bool visible(const json& state, const std::string& path) {
  const json* object = AppSession::findObject(state, path);
  return object && object->value("visible", false);
}

class KlondikeReplayStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!library.Load()) GTEST_SKIP() << "no draw-one library in the built data folder";
    work = AppSession::testFolder("work");
  }

  json advance(AppSession& app, double seconds) {
    return app.send({{"cmd", "advance"}, {"seconds", seconds}, {"frame", 0.1}});
  }
  bool tap(AppSession& app, const std::string& path) {
    return app.send({{"cmd", "tap"}, {"object", path}}).value("ok", false);
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The half second after
  // each tap gives the menu, then the chosen entry, time to open.
  void menuEntry(AppSession& app, const std::string& entry) {
    ASSERT_TRUE(tap(app, kStatsRoot + "/PaneBot/Menu"));
    advance(app, 0.5);
    ASSERT_TRUE(tap(app, kStatsRoot + "/SideMenu/" + entry));
    advance(app, 0.5);
  }
  int dealNumber(AppSession& app) {
    const std::string label = text(app.state(), kStatsRoot + "/Header/Deal");
    return label.rfind("Deal ", 0) == 0 ? std::stoi(label.substr(5)) : -1;
  }
  // The statistics popup of the draw-one page, row by row.
  std::map<std::string, std::string> statistics(AppSession& app, const std::string& popup) {
    // All rows come from one dump, so they belong to the same moment. The popup path is a
    // parameter because the board and the main menu keep theirs under different roots.
    const json state = app.state();
    std::map<std::string, std::string> rows;
    for (const char* row : {"Played", "Won", "Streak", "FewestMoves"})
      rows[row] = text(state, popup + "/Window/Panel/Rows/" + row + "/Value");
    EXPECT_EQ(text(state, popup + "/Window/Panel/Page"), "KLONDIKE DRAW 1");
    return rows;
  }

  // One solution step by the player's hand: a tap on the stock, or the moving card dragged onto
  // its place (a covered card is held by its top edge, the part that shows).
  void playStep(AppSession& app, const VOK::SOLITAIRE::SOLDeck& board, SOLPileName from, SOLPileName to) {
    // The board passed in must be the deck before the step, since CanMove is asked about it. The
    // card pointers below point into seen and the rects into state, so both stay alive until the
    // drag is sent.
    const json state = app.state();
    const KlondikeBoard seen(state);
    if (from == SOLPileName::Stock) {
      ASSERT_TRUE(tap(app, seen.stockButton()));
      return;
    }
    // The first carried card is the one to hold; any others lie on it and travel along.
    const std::vector<VOK::CORE::Card> carried = board.CanMove(from, to);
    ASSERT_FALSE(carried.empty());
    const CardView* card = seen.find(carried.front().Name());
    ASSERT_NE(card, nullptr) << carried.front().Name();
    const std::string name = card->name;
    if (VOK::SOLITAIRE::IsFoundation(to)) {
      // A tapped card goes home by itself; the slot it takes is the screen's choice.
      ASSERT_TRUE(tap(app, card->path));
      advance(app, 0.6);
      const KlondikeBoard after(app.state());
      ASSERT_NE(after.find(name), nullptr);
      EXPECT_EQ(after.find(name)->place.rfind("Foundation", 0), 0u) << name << " lies in " << after.find(name)->place;
      return;
    }
    // Column piles count from 0 in the deck and from 1 on the screen, so pile value 2 is
    // "Column3".
    const std::string place = "Column" + std::to_string(static_cast<int>(to) + 1);
    // An empty column is its own target. Otherwise the last match wins, which is the top card
    // because columns are listed bottom card first.
    std::string target = kStatsRoot + "/BoardPortrait/" + place;
    for (const CardView* lying : seen.tableauAndFoundations())
      if (lying->place == place) target = lying->path;  // the top card of the column
    const bool covered = VOK::SOLITAIRE::IsTableau(from) && carried.size() > 1;
    if (!covered) {
      app.send({{"cmd", "drag"}, {"object", card->path}, {"toObject", target}, {"steps", 10}});
    } else {
      // A rect is x, y, width, height. Both ends use the middle of the width and 8 below the top
      // edge: a card at [100, 400, 80, 120] is held at (140, 408).
      const json& a = card->rect;
      const json& b = AppSession::findObject(state, target)->at("rect");
      app.send({{"cmd", "drag"},
                {"from", {a[0].get<double>() + a[2].get<double>() / 2, a[1].get<double>() + 8.0}},
                {"to", {b[0].get<double>() + b[2].get<double>() / 2, b[1].get<double>() + 8.0}},
                {"steps", 10}});
    }
    advance(app, 0.6);
    const KlondikeBoard after(app.state());
    const CardView* moved = after.find(name);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->place, place) << name;
  }

  Library library;
  fs::path work;
};

TEST_F(KlondikeReplayStatsTest, AStepByStepReplayIsNotCountedAndTheSameDealWonByHandIs) {
  AppSession app(work, 540, 960);
  app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
  advance(app, 1.5);
  ASSERT_TRUE(tap(app, "Canvas/Games/Portrait/Klondike/Play"));
  app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
  advance(app, 1.0);
  ASSERT_TRUE(tap(app, "MainCanvas/Solitaire/OutOfMove/Window/Panel/Draw1"));
  advance(app, 8.0);
  const int number = dealNumber(app);
  const std::optional<std::string> deal = library.DealOf(number);
  ASSERT_TRUE(deal) << "the board names no draw-one deal: " << number;
  VOK::SOLITAIRE::SOLDeck board;
  ASSERT_TRUE(board.ResetFromClearString(*deal, library.solutions.at(*deal), VOK::SOLITAIRE::SOLDrawType::Draw1));
  const int steps = board.KnownActionsStepCount();
  ASSERT_GT(steps, 0);

  // The solution, paused before its first step and stepped to its end with the step button.
  menuEntry(app, "Solution");
  // Tries every tenth of a second, up to 40 times; the button is tapped only once it shows, and
  // paused becomes true only when that tap is accepted.
  bool paused = false;
  for (int i = 0; i < 40 && !paused; ++i) {
    advance(app, 0.1);
    paused = visible(app.state(), kStatsRoot + "/ReplayBar/Pause") && tap(app, kStatsRoot + "/ReplayBar/Pause");
  }
  ASSERT_TRUE(paused);
  int pressed = 0;
  // The limit ends a replay whose step button never goes away: with 100 steps the loop stops after
  // 103 presses, and the count below then fails.
  while (pressed <= steps + 2 && visible(app.state(), kStatsRoot + "/ReplayBar/Step")) {
    ASSERT_TRUE(tap(app, kStatsRoot + "/ReplayBar/Step"));
    ++pressed;
    advance(app, pressed == 1 ? 3.0 : 0.5);  // the first step waits for the deal to end
  }
  EXPECT_EQ(pressed, steps) << "one press per solution step";
  for (int i = 0; i < 30 && !visible(app.state(), "MainCanvas/Solitaire/OutOfMove/Window/Panel/Score"); ++i)
    advance(app, 1.0);
  json state = app.state();
  EXPECT_EQ(text(state, "MainCanvas/Solitaire/OutOfMove/Window/Panel/Ribbon/Title"), "YOU WIN");
  EXPECT_EQ(text(state, "MainCanvas/Solitaire/OutOfMove/Window/Panel/Score"), "Score: N/A");
  EXPECT_EQ(text(state, "MainCanvas/Solitaire/OutOfMove/Window/Panel/Deal"), "Deal " + std::to_string(number));

  // A new deal, then the same deal again by its number on the digit pad.
  ASSERT_TRUE(tap(app, "MainCanvas/Solitaire/OutOfMove/Window/Panel/Draw1"));
  advance(app, 8.0);
  menuEntry(app, "Statistics");
  EXPECT_EQ(statistics(app, kPopups + "/StatisticsPopup"),
            (std::map<std::string, std::string>{{"Played", "0"}, {"Won", "0"}, {"Streak", "0"}, {"FewestMoves", "-"}}))
      << "the replay counted";
  app.send({{"cmd", "back"}});
  advance(app, 0.5);
  menuEntry(app, "PlayDeal");
  for (char digit : std::to_string(number))
    ASSERT_TRUE(tap(app, kPopups + "/DealNumberPopup/Window/Panel/Pad/Digit" + std::string(1, digit)));
  ASSERT_TRUE(tap(app, kPopups + "/DealNumberPopup/Window/Panel/Pad/Ok"));
  advance(app, 8.0);
  ASSERT_EQ(dealNumber(app), number);

  // The stored solution's moves, played by hand, win the deal.
  for (int i = 0; i < steps && !HasFatalFailure(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const VOK::SOLITAIRE::SOLPilePair action = board.KnownActions()[static_cast<std::size_t>(i)];
    // DoAction moves the deck on, while playStep needs it as it stood before the move, hence the
    // copy.
    VOK::SOLITAIRE::SOLDeck before = board;
    SOLPileName from, to;
    board.DoAction(i, from, to);
    playStep(app, before, action.first, action.second);
    // playStep returns from a stock tap without advancing the app, so the time for it is given
    // here.
    if (from == SOLPileName::Stock) advance(app, 0.4);
  }
  for (int i = 0; i < 30 && !visible(app.state(), "MainCanvas/Solitaire/OutOfMove/Window/Panel/Score"); ++i)
    advance(app, 1.0);
  state = app.state();
  EXPECT_EQ(text(state, "MainCanvas/Solitaire/OutOfMove/Window/Panel/Ribbon/Title"), "YOU WIN");
  EXPECT_NE(text(state, "MainCanvas/Solitaire/OutOfMove/Window/Panel/Score"), "Score: N/A");

  // The statistics show the win, and only the win.
  ASSERT_TRUE(tap(app, "MainCanvas/Solitaire/OutOfMove/Window/Panel/Draw1"));
  advance(app, 8.0);
  menuEntry(app, "Statistics");
  // The fewest moves equal the solution's step count, stock taps included, as each step was played
  // once.
  EXPECT_EQ(statistics(app, kPopups + "/StatisticsPopup"),
            (std::map<std::string, std::string>{
                {"Played", "1"}, {"Won", "1"}, {"Streak", "1"}, {"FewestMoves", std::to_string(steps)}}));
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0);

  // The next run's menu shows the same: nothing of the first run's statistics was lost.
  AppSession again(work, 540, 960);
  again.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
  advance(again, 1.5);
  ASSERT_TRUE(tap(again, "Canvas/ButtonStrip/Statistics"));
  advance(again, 0.5);
  EXPECT_EQ(statistics(again, "Canvas/StatisticsPopup"),
            (std::map<std::string, std::string>{
                {"Played", "1"}, {"Won", "1"}, {"Streak", "1"}, {"FewestMoves", std::to_string(steps)}}));
  again.send({{"cmd", "quit"}});
  EXPECT_EQ(again.finish(), 0);
}

}  // namespace
}  // namespace e2e
