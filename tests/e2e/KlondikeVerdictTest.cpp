#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "shell/GameConfig.h"
#include "solitaire/SOLRules.h"
#include "solitaire_play/GameSave.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"
#include "tests/e2e/AppSession.h"
#include "tests/e2e/KlondikeBoard.h"
#include "tests/e2e/VerdictDot.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kVerdictRoot = KlondikeBoard::kRoot;
const std::string kDot = kVerdictRoot + "/Header/Time/Verdict";

// Card index of rank (ace 0 .. king 12) and suit (spades, clubs, diamonds, hearts).
int cardIndex(int rank, int suit) { return ((rank + 11) % 13) * 4 + suit; }

// A saved draw-three game, written into the app's store before it starts: the queen of spades
// alone in the first column, the king of hearts in the second, nine cards in the stock, the rest
// home. Putting the queen on the king loses the game; the board before it can be won.
void writeNearlyLostGame(const fs::path& writable) {
  using Key = VOK::GameConfig::KEY_GAME_PLAY_SOLITAIRE;
  VOK::SOLITAIRE::GameSave save;
  save.CardPlaying[0].lIndex = {cardIndex(11, 0)};
  save.CardPlaying[1].lIndex = {cardIndex(12, 3)};
  const int heights[] = {10, 7, 12, 12};
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < heights[s]; ++r) save.CardComplete[static_cast<std::size_t>(s)].lIndex.push_back(cardIndex(r, s));
  save.CardInDeck = {cardIndex(12, 1), cardIndex(12, 2), cardIndex(9, 1), cardIndex(10, 0), cardIndex(7, 1),
                     cardIndex(10, 1), cardIndex(8, 1), cardIndex(12, 0), cardIndex(11, 1)};
  for (int i = 0; i < 52; ++i) save.CardFlip[static_cast<std::size_t>(i)] = true;
  save.RulesPlaying = static_cast<int>(VOK::SOLITAIRE::SOLRules::ThreeCard);
  fs::create_directories(writable);
  // The store's keys are enciphered with the app's settings, as the app reads them.
  VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Load(AppSession::builtDataFolder() + "/settings.json"));
  eng::Platform::setPrefs(std::make_shared<eng::SqlitePreferenceStore>((writable / "prefs.sqlite").string()));
  {
    VOK::CORE::IOManager io;
    io.Set(Key::KEY_SOL_DATA_GAME_SAVE, save.ToJson(), true);
    io.Set(Key::KEY_SOL_GAME_SAVED, true, true);
    io.Set(Key::KEY_SOL_TALON_TURNED, std::string("[]"), true);
    io.Set(Key::KEY_SOL_FIRST_TIME_TO_PLAY, false, true);
    io.SaveAll();
  }
  eng::Platform::useMemoryPrefs();
}

// What the dot shows, read from its colour: dimmed while the question runs.
std::string dotState(const json& state) {
  const json* dot = AppSession::findObject(state, kDot);
  if (!dot || !(*dot)["visible"].get<bool>()) return "hidden";
  const auto tint = dot->value("tint", std::vector<double>{1, 1, 1, 1});
  if (tint[3] < 0.5) return "deciding";
  if (tint[1] > tint[0] + 0.2) return "winnable";
  if (tint[0] > tint[1] + 0.2) return "lost";
  return "unknown";
}

// Frames with the clock held until the worker has answered.
std::string awaitVerdict(AppSession& app) {
  std::string seen;
  app.holdUntil([&] {
    seen = dotState(app.state());
    return seen != "deciding" && seen != "hidden";
  });
  return seen;
}

TEST(KlondikeVerdictTest, TheDotTurnsFromWinnableToLostAfterTheLosingMoveAndTheRewindTakesItBack) {
  const fs::path work = AppSession::testFolder("verdict");
  writeNearlyLostGame(work / "user");
  AppSession app(work, 720, 1280);
  app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
  app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
  app.send({{"cmd", "tap"}, {"object", "Canvas/Games/Portrait/Klondike/Play"}});
  app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
  app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
  ASSERT_EQ(awaitVerdict(app), "winnable");
  app.expectPicture("verdict-winnable");

  json state = app.state();
  const KlondikeBoard board(state);
  ASSERT_NE(board.find("QBi"), nullptr);
  ASSERT_NE(board.find("KCo"), nullptr);
  app.send(board.command(state, {"QBi", board.find("KCo")->path, "Column2"}));
  app.send({{"cmd", "advance"}, {"seconds", 0.6}, {"frame", 0.1}});
  ASSERT_EQ(KlondikeBoard(app.state()).find("QBi")->place, "Column2") << "the drag made no move";
  ASSERT_EQ(awaitVerdict(app), "lost");
  app.expectPicture("verdict-lost");

  app.send({{"cmd", "tap"}, {"object", kDot + "/Tap"}});
  app.send({{"cmd", "advance"}, {"seconds", 0.6}, {"frame", 0.1}});
  state = app.state();
  const std::string popup = "MainCanvas/Solitaire/SOLPopups/RewindPopup/Window/Panel";
  ASSERT_NE(AppSession::findObject(state, popup + "/Message"), nullptr);
  EXPECT_EQ(AppSession::findObject(state, popup + "/Message")->value("text", ""), "Rewind to move 0");
  app.expectPicture("verdict-rewind-offer");
  app.send({{"cmd", "tap"}, {"object", popup + "/Yes"}});
  app.send({{"cmd", "advance"}, {"seconds", 0.8}, {"frame", 0.1}});
  EXPECT_EQ(KlondikeBoard(app.state()).find("QBi")->place, "Column1") << "the rewind did not take the move back";
  EXPECT_EQ(awaitVerdict(app), "winnable");
  // The side menu offers the line from here while the board is known winnable.
  expectSolveFromHereOffered(app, kVerdictRoot, "verdict-menu");
  EXPECT_EQ(app.finish(), 0);
}

}  // namespace
}  // namespace e2e
