/*
 * Checks that a Spider game survives a normal quit and restart by running the app twice on one
 * folder. The first session plays and records what the screen shows; the second reads the same
 * things and compares them. Score checks allow for the game clock, which goes on running while the
 * test reads and costs a point a second.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "tests/e2e/AppSession.h"
#include "tests/e2e/KlondikeBoard.h"
#include "tests/e2e/SpiderBoard.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kSpiderResumeRoot = SpiderBoard::kRoot;
const std::string kBoard = SpiderBoard::kBoard;
const json kSpiderSettle = {{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}};
using Columns = SpiderBoard::Columns;

Columns ReadColumns(const json& state) { return SpiderBoard(state).columns(); }
std::string Text(const json& state, const std::string& path) { return SpiderBoard::text(state, path); }
int VisibleStockImages(const json& state) { return SpiderBoard(state).stockImages(); }
int ClockSeconds(const std::string& clock) { return KlondikeBoard::clockSeconds(clock); }

class SpiderResumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    work_ = fs::temp_directory_path() / "cardolia_e2e" / ("SpiderResume_" + std::to_string(getpid()));
    fs::remove_all(work_);
  }
  void TearDown() override {
    // After a failure the folder stays, so the stored game can be examined.
    if (!HasFailure()) fs::remove_all(work_);
  }

  void openSpider(AppSession& app, double settle) { SpiderBoard::open(app, settle); }

  fs::path work_;
};

// A four-suit game chosen in the dialog, played by a tap, a drag and a stock deal, is found again
// after the app quits and starts: the same cards in the same places with the same faces, four
// suits, the moves, the clock and the score.
TEST_F(SpiderResumeTest, TapsDragsAndADealSurviveARestart) {
  Columns played;
  std::vector<std::vector<int>> playedIndices;
  std::string score, moves, clock;
  int stockImages = 0;
  {
    // The inner block ends this session before the second one opens the same folder; the values to
    // compare are declared outside it.
    AppSession app(work_, 720, 1280);
    openSpider(app, 6.0);
    app.send({{"cmd", "tap"}, {"object", kSpiderResumeRoot + "/PaneBot/NewGame"}});
    app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
    app.send({{"cmd", "tap"}, {"object", "MainCanvas/Spider/NewGame/Window/Panel/Suit4"}});
    app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
    app.send({{"cmd", "advance"}, {"seconds", 6.0}, {"frame", 0.1}});
    Columns columns = ReadColumns(app.state());
    int dealt = 0, highest = 0;
    for (const auto& column : columns) {
      dealt += static_cast<int>(column.size());
      for (const SpiderCard& card : column) highest = std::max(highest, card.index);
    }
    // Four columns of six cards and six of five make 24 + 30 = 54.
    ASSERT_EQ(dealt, 54);
    // A one-suit game numbers its 8 runs of 13 cards from 0 to 103, so an index of 104 or more
    // rules it out.
    ASSERT_GE(highest, 104) << "the new deal is not of four suits";

    const SpiderBoard::Played done = SpiderBoard::playTapDragAndDeal(app);
    // A fatal failure inside a called function leaves only that function, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    const int taps = done.taps, drags = done.drags, deals = done.deals;
    ASSERT_EQ(taps, 1);
    ASSERT_EQ(drags, 1);
    ASSERT_GE(deals, 1);

    const json state = app.state();
    played = ReadColumns(state);
    playedIndices = SpiderBoard(state).indices();
    score = Text(state, "Header/Score/Value");
    moves = Text(state, "Header/Moves/Value");
    clock = Text(state, "Header/Time/Value");
    stockImages = VisibleStockImages(state);
    // The tap, the drag and each deal count as one move: two deals give 4.
    EXPECT_EQ(std::stoi(moves), 2 + deals);
    app.send({{"cmd", "quit"}});
    ASSERT_EQ(app.finish(), 0) << app.log();
  }

  AppSession app(work_, 720, 1280);
  // A short settle, so that the clock can gain no more than the one second allowed below.
  openSpider(app, 0.3);
  const json state = app.state();
  const Columns resumed = ReadColumns(state);
  EXPECT_EQ(SpiderBoard(state).indices(), playedIndices);
  // Indices carry no faces, so these are compared apart. Stopping at the shorter column keeps the
  // access in range when the sizes differ, which the check above already reports.
  for (int c = 0; c < 10; ++c)
    for (std::size_t p = 0; p < played[static_cast<std::size_t>(c)].size() && p < resumed[static_cast<std::size_t>(c)].size(); ++p)
      EXPECT_EQ(resumed[static_cast<std::size_t>(c)][p].faceUp(), played[static_cast<std::size_t>(c)][p].faceUp())
          << "column " << c + 1 << " card " << p;
  EXPECT_EQ(VisibleStockImages(state), stockImages);
  EXPECT_EQ(Text(state, "Header/Moves/Value"), moves);
  const int elapsed = ClockSeconds(Text(state, "Header/Time/Value")) - ClockSeconds(clock);
  EXPECT_GE(elapsed, 0);
  EXPECT_LE(elapsed, 1);
  // A score stored as 480 must read 479 if the clock has gained one second.
  EXPECT_EQ(std::stoi(Text(state, "Header/Score/Value")), std::stoi(score) - elapsed);
  // The suit count came back: a new deal from the dialog's default would show spades only, and a
  // hint costs 150 points under four suits.
  app.send({{"cmd", "tap"}, {"object", kSpiderResumeRoot + "/PaneBot/Hint"}});
  app.send({{"cmd", "advance"}, {"seconds", 0.1}, {"frame", 0.1}});
  const json hinted = app.state();
  const int afterHint = std::stoi(Text(hinted, "Header/Score/Value"));
  const int clockAfter = ClockSeconds(Text(hinted, "Header/Time/Value")) - ClockSeconds(Text(state, "Header/Time/Value"));
  // The clock may tick during the hint too: from 479, one tick and the hint leave 479 - 1 - 150 =
  // 328.
  EXPECT_EQ(afterHint, std::stoi(Text(state, "Header/Score/Value")) - clockAfter - 150);
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

}  // namespace
}  // namespace e2e
