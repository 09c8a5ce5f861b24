/*
 * Drives the running app through JSON commands and reads back dumps of its state: scene, window
 * size, and objects with their paths and rectangles. The app's time is virtual and the tests move
 * it on by command, so they advance after a tap or resize before reading the objects. One test
 * walks from the splash through both games, one turns the window in the menu, and one starts the
 * app on damaged content. Each ends by checking the exit code, with pictures compared along the
 * way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/AppSession.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Frames of 0.1 s keep the runs short; the splash still takes its 3 s of virtual time.
const json kAdvanceFrames = {{"cmd", "advance"}, {"seconds", 0.1}, {"frame", 0.1}};

fs::path workFolder(const std::string& name) { return AppSession::testFolder(name); }

struct Window {
  int width, height;
  const char* arrangement;  // which arrangement of the menu's game choices is on screen
};

class AppFlowTest : public ::testing::TestWithParam<Window> {
 protected:
  // Taps Play in the menu, waits up to 5 s for the play scene and checks that the board is built
  // and shows something. The arrangement is part of the button's path, so the window has to be in
  // the parameter's own shape when this is called.
  void openGame(AppSession& app, const char* choice, const char* game, const char* board) {
    const std::string button = std::string("Canvas/Games/") + GetParam().arrangement + "/" + choice + "/Play";
    app.send({{"cmd", "tap"}, {"object", button}});
    const json reply = app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
    const json state = app.state();
    EXPECT_EQ(state["scene"], state["shell"]["scenePlay"]);
    EXPECT_EQ(state["shell"]["game"], game);
    const std::string root = std::string("MainCanvas/") + board;
    const json* built = AppSession::findObject(state, root);
    ASSERT_NE(built, nullptr) << "no board " << board;
    EXPECT_TRUE((*built)["visible"].get<bool>());
    // A prefix test on the path picks the objects below the board; the slash keeps the board
    // itself out of the count.
    int shown = 0;
    for (const auto& object : state["objects"]) {
      const std::string path = object["path"];
      shown += path.rfind(root + "/", 0) == 0 && object["visible"].get<bool>();
    }
    EXPECT_GT(shown, 0) << "the board " << board << " shows nothing";
    app.expectPicture(board);
  }

  // Turns the window to the other orientation and back, pressing the Klondike stock after each
  // turn: the stock lies inside the window and turns a card every time.
  void turnAndPlayOn(AppSession& app) {
    const std::string stock = "MainCanvas/Solitaire/SOLGame/Deck/DeckButton";
    const int width = GetParam().width, height = GetParam().height;
    // The second size is the starting one, so the window ends in the shape that the later openGame
    // call expects.
    for (const auto& [w, h] : {std::pair{height, width}, std::pair{width, height}}) {
      app.send({{"cmd", "resize"}, {"width", w}, {"height", h}});
      app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
      json state = app.state();
      const json* button = AppSession::findObject(state, stock);
      ASSERT_NE(button, nullptr);
      const auto r = (*button)["rect"].get<std::vector<double>>();
      // The rectangle starts with its left edge and has its width third; half a pixel is allowed
      // for rounding.
      EXPECT_GE(r[0], 0.0) << w << "x" << h;
      EXPECT_LE(r[0] + r[2], w + 0.5) << w << "x" << h;
      const int before = talonCount(state);
      app.send({{"cmd", "tap"}, {"object", stock}});
      app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
      EXPECT_GT(talonCount(app.state()), before) << "the stock turned no card at " << w << "x" << h;
    }
    app.expectPicture("turned");
  }
  // Face-up cards lying in the stock's place (the talon fan), as the dump shows them.
  static int talonCount(const json& state) {
    int count = 0;
    const std::string deck = "MainCanvas/Solitaire/SOLGame/Deck/";
    for (const auto& object : state["objects"]) {
      const std::string path = object["path"];
      // Objects without a sprite get an empty name here, and the face_ prefix leaves out cards
      // that lie face down.
      const std::string sprite = object.value("sprite", "");
      count += path.rfind(deck, 0) == 0 && object["visible"].get<bool>() && sprite.rfind("face_", 0) == 0;
    }
    return count;
  }

  // The back key leaves a board for the menu. A board first closes a dialog that is open (the
  // Klondike first-run rules choice) and then asks in its exit popup, whose Yes is tapped.
  void backToMenu(AppSession& app, const std::string& exitYes) {
    // Three presses are the limit: one may close a dialog and one may open the exit popup, and a
    // board that does neither must not loop for ever.
    for (int press = 0; press < 3; ++press) {
      app.send({{"cmd", "back"}});
      app.send({{"cmd", "advance"}, {"seconds", 0.6}, {"frame", 0.1}});
      const json state = app.state();
      // A press can lead straight to the menu, and then there is no popup to answer.
      if (state["scene"] == state["shell"]["sceneMenu"]) break;
      const json* yes = AppSession::findObject(state, exitYes);
      if (yes && (*yes)["visible"].get<bool>() && (*yes)["rect"][2].get<double>() > 1.0) {  // shown, not shrunk away
        app.send({{"cmd", "tap"}, {"object", exitYes}});
        break;
      }
    }
    app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 5}});
    app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});  // the menu's slide-in
    const json state = app.state();
    EXPECT_EQ(state["scene"], state["shell"]["sceneMenu"]);
  }
};

TEST_P(AppFlowTest, SplashMenuKlondikeMenuSpider) {
  AppSession app(workFolder("flow"), GetParam().width, GetParam().height);
  app.send(kAdvanceFrames);
  json state = app.state();
  EXPECT_EQ(state["scene"], "Splash");
  EXPECT_EQ(state["screen"], json::array({GetParam().width, GetParam().height}));
  EXPECT_EQ(state["orientation"], GetParam().width > GetParam().height ? "landscape" : "portrait");
  EXPECT_EQ(state["shell"]["loadError"], "");
  app.expectPicture("splash");

  app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 5}});
  state = app.state();
  EXPECT_EQ(state["scene"], state["shell"]["sceneMenu"]);
  // The splash lasts 3 s of virtual time, so a smaller value would mean that it was cut short.
  EXPECT_GE(state["time"].get<double>(), 3.0);
  app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
  app.expectPicture("menu");

  openGame(app, "Klondike", "SOLITAIRE", "Solitaire");
  // A first run closes the rule choice, which deals draw one; the game then plays on turned.
  app.send({{"cmd", "tap"}, {"object", "MainCanvas/Solitaire/OutOfMove/Window/Panel/Close"}});
  app.send({{"cmd", "advance"}, {"seconds", 8.0}, {"frame", 0.1}});
  turnAndPlayOn(app);
  backToMenu(app, "MainCanvas/Solitaire/SOLPopups/ExitPopup/Window/Panel/Yes");
  openGame(app, "Spider", "SPIDER", "Spider");
  // The Spider board deals its 54 cards one a frame at most (0.075 s apart) into the columns of
  // the orientation.
  app.send({{"cmd", "advance"}, {"seconds", 7.0}, {"frame", 0.1}});
  // One card a frame puts the 54 cards down in 5.4 s at frames of 0.1 s, within the 7 s just
  // advanced.
  const json spider = app.state();
  const std::string board = std::string("MainCanvas/Spider/SPIGame/Board") + GetParam().arrangement;
  int cards = 0;
  for (const auto& object : spider["objects"]) {
    const std::string path = object["path"];
    // Counts the cards inside the column slots and not the slots: /CardStay has 9 characters, so a
    // search from 10 past the board path starts beyond that first /Card. Highlight and Glow
    // objects can match the same path test and are left out by name.
    cards += path.rfind(board + "/CardStay", 0) == 0 && path.find("/Card", board.size() + 10) != std::string::npos &&
             object["visible"].get<bool>() && path.find("/Highlight") == std::string::npos &&
             path.find("/Glow") == std::string::npos;
  }
  EXPECT_EQ(cards, 54);
  app.expectPicture("spider-dealt");
  backToMenu(app, "MainCanvas/Spider/SPIPopups/ExitPopup/Window/Panel/Yes");

  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

INSTANTIATE_TEST_SUITE_P(Windows, AppFlowTest,
                         ::testing::Values(Window{720, 1280, "Portrait"}, Window{1280, 720, "Landscape"}),
                         [](const auto& info) { return std::string(info.param.arrangement); });

TEST(AppWindowTest, TurningTheWindowRearrangesTheMenu) {
  AppSession app(workFolder("turn"), 720, 1280);
  app.send(kAdvanceFrames);
  app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 5}});
  app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
  const json reply = app.send({{"cmd", "resize"}, {"width", 1280}, {"height", 720}});
  EXPECT_EQ(reply["screen"], json::array({1280, 720}));
  // The reply to resize already carries the new size, but the objects are read after one more
  // frame.
  app.send(kAdvanceFrames);
  const json state = app.state();
  EXPECT_EQ(state["orientation"], "landscape");
  const json* landscape = AppSession::findObject(state, "Canvas/Games/Landscape/Klondike/Play");
  const json* portrait = AppSession::findObject(state, "Canvas/Games/Portrait/Klondike/Play");
  // Both arrangements stay in the object list, so visibility tells which one is in use.
  ASSERT_TRUE(landscape && portrait);
  EXPECT_TRUE((*landscape)["visible"].get<bool>());
  EXPECT_FALSE((*portrait)["visible"].get<bool>());
  app.expectPicture("menu_landscape");
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0);
}

struct Damage {
  const char* name;
  const char* package;
  bool remove;  // else the file is overwritten with junk
  const char* reason;
};

class AppDamagedContentTest : public ::testing::TestWithParam<Damage> {};

TEST_P(AppDamagedContentTest, ShowsWhyLogsItAndEndsCleanly) {
  const fs::path work = workFolder("damaged");
  const fs::path data = work / "data";
  fs::create_directories(work);
  // The damage is done to a copy, so the built data folder stays whole.
  fs::copy(AppSession::builtDataFolder(), data, fs::copy_options::recursive);
  std::string stored;
  // The first word in the package's stamp file is the name under which it is stored in the data
  // folder.
  std::ifstream(std::string(CARDOLIA_BINARY_DIR) + "/app/packages/" + GetParam().package + ".stamp") >> stored;
  ASSERT_TRUE(fs::exists(data / stored));
  if (GetParam().remove) {
    fs::remove(data / stored);
  } else {
    // Truncating keeps the name and replaces the contents, so the app has to find the damage by
    // reading the file.
    std::ofstream(data / stored, std::ios::binary | std::ios::trunc) << "this is not a content package";
  }

  AppSession app(work, 720, 1280, data.string());
  app.send(kAdvanceFrames);
  const json state = app.state();
  const std::string error = state["shell"]["loadError"];
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
  const json* title = AppSession::findObject(state, "LoadError/Line");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ((*title)["text"], "Cardolia cannot start");
  app.expectPicture("error", 0.995);
  // No quit is sent: the app has to end by itself within 10 s, and with exit code 3 in place of 0.
  const json ended = app.send({{"cmd", "advance"}, {"seconds", 10}, {"frame", 0.1}});
  EXPECT_TRUE(ended["ended"].get<bool>());
  EXPECT_EQ(app.finish(), 3);
  EXPECT_NE(app.log().find("Cardolia cannot start: " + error), std::string::npos) << app.log();
}

INSTANTIATE_TEST_SUITE_P(Packages, AppDamagedContentTest,
                         ::testing::Values(Damage{"MissingGameplay", "gameplay", true, "\"gameplay\" is missing"},
                                           Damage{"JunkShared", "dupplicate", false, "\"dupplicate\" is damaged"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
