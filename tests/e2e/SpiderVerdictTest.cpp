#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "shell/GameConfig.h"
#include "spider/SPIType.h"
#include "spider_play/SPIGameSave.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"
#include "tests/e2e/AppSession.h"
#include "tests/e2e/SpiderBoard.h"
#include "tests/e2e/VerdictDot.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kSpiderVerdictRoot = SpiderBoard::kRoot;
const std::string kSpiderDot = kSpiderVerdictRoot + "/Header/Time/Verdict";

// A saved one-suit game, written into the app's store before it starts: four runs home, no
// stock. Moving the five-to-ace run of the first column onto the six of the ninth loses it; the
// board before can be won (the five and four of the last column go there instead). Ranks 1..13,
// negative for a face-down card.
void writeTrapGame(const fs::path& writable) {
  using Key = VOK::GameConfig::KEY_GAME_PLAY_SPIDER;
  const std::vector<std::vector<int>> columns = {
      {13, 12, 11, 10, 9, 8, 7, 6, 5, 11, 10, 9, 2, 5, 4, 3, 2, 1}, {-1, -7, -11, 8}, {-3, -4, -3, 13, 12, 6, 5, 10, 8, 4},
      {9, 8}, {13, 2}, {13, 12}, {-11, -3, 2, 1}, {-9, -7, -10, 1, 12}, {6, 6}, {7, 5, 4}};
  VOK::SPIDER::SPIGameSave save;
  std::map<int, int> copies;  // spades: index copy * 13 + rank - 1, copies 0..3 on the table
  for (std::size_t c = 0; c < columns.size(); ++c)
    for (const int card : columns[c]) {
      const int rank = std::abs(card);
      const int index = copies[rank]++ * 13 + rank - 1;
      save.indexCardInPlaying[c].lIndex.push_back(index);
      save.flipCard[static_cast<std::size_t>(index)] = card > 0;
    }
  for (int run = 0; run < 4; ++run)
    for (int rank = 12; rank >= 0; --rank) {
      const int index = (7 - run) * 13 + rank;
      save.indexCardInComplete.push_back(index);
      save.flipCard[static_cast<std::size_t>(index)] = true;
    }
  fs::create_directories(writable);
  // The store's keys are enciphered with the app's settings, as the app reads them.
  VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Load(AppSession::builtDataFolder() + "/settings.json"));
  eng::Platform::setPrefs(std::make_shared<eng::SqlitePreferenceStore>((writable / "prefs.sqlite").string()));
  {
    VOK::CORE::IOManager io;
    io.Set(Key::KEY_SPI_GAME_SAVE, save.ToJson(), true);
    io.Set(Key::KEY_SPI_GAME_IS_SAVED, true, true);
    io.Set(Key::KEY_SPI_TYPE_PLAYING, static_cast<int>(VOK::SPIDER::SPIType::SPIOneSuit), true);
    io.SaveAll();
  }
  eng::Platform::useMemoryPrefs();
}

std::string awaitSpiderVerdict(AppSession& app) { return e2e::awaitVerdict(app, kSpiderDot); }

TEST(SpiderVerdictTest, TheDotTurnsFromWinnableToLostAfterTheLosingMoveAndTheRewindTakesItBack) {
  const fs::path work = AppSession::testFolder("spider-verdict");
  writeTrapGame(work / "user");
  AppSession app(work, 720, 1280);
  SpiderBoard::open(app, 2.0);
  ASSERT_EQ(awaitSpiderVerdict(app), "winnable");
  app.expectPicture("spider-verdict-winnable");

  const SpiderBoard before(app.state());
  const auto& first = before.columns()[0];
  ASSERT_EQ(first.size(), 18u) << "the saved game was not resumed";
  const SpiderCard five = first[first.size() - 5];
  ASSERT_EQ(five.rank(), 5);
  // The five lies under four cards: it is held by its top edge, the one strip of it in sight.
  const json state = app.state();
  const json& from = AppSession::findObject(state, five.path)->at("rect");
  const json& to = AppSession::findObject(state, before.columns()[8].back().path)->at("rect");
  const double hold = 8.0;
  app.send({{"cmd", "drag"},
            {"from", {from[0].get<double>() + from[2].get<double>() / 2, from[1].get<double>() + hold}},
            {"to", {to[0].get<double>() + to[2].get<double>() / 2, to[1].get<double>() + hold}},
            {"steps", 10}});
  app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
  ASSERT_EQ(SpiderBoard(app.state()).columns()[8].size(), 7u) << "the drag made no move";
  ASSERT_EQ(awaitSpiderVerdict(app), "lost");
  app.expectPicture("spider-verdict-lost");

  app.send({{"cmd", "tap"}, {"object", kSpiderDot + "/Tap"}});
  app.send({{"cmd", "advance"}, {"seconds", 0.6}, {"frame", 0.1}});
  const json offered = app.state();
  const std::string popup = "MainCanvas/Spider/SPIPopups/RewindPopup/Window/Panel";
  ASSERT_NE(AppSession::findObject(offered, popup + "/Message"), nullptr);
  EXPECT_EQ(AppSession::findObject(offered, popup + "/Message")->value("text", ""), "Rewind to move 0");
  app.expectPicture("spider-verdict-rewind-offer");
  app.send({{"cmd", "tap"}, {"object", popup + "/Yes"}});
  app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
  EXPECT_EQ(SpiderBoard(app.state()).indices(), before.indices()) << "the rewind did not take the move back";
  EXPECT_EQ(awaitSpiderVerdict(app), "winnable");
  // The side menu offers the line from here while the board is known winnable.
  expectSolveFromHereOffered(app, kSpiderVerdictRoot, "spider-verdict-menu");
  EXPECT_EQ(app.finish(), 0);
}

}  // namespace
}  // namespace e2e
