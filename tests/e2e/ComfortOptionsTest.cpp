/*
 * Plays Klondike and Spider through the real app with the comfort switches on, quits, then opens a
 * second session on the same work folder, turns the switches off and compares the resumed game
 * with the one left. Snapshots live outside the first session's block, because that session must
 * have saved and ended before the second uses its folder. Boards are built from state dumps and do
 * not follow the app, so they are built again after an action. Helpers with ASSERT leave only
 * themselves, hence the HasFatalFailure() checks after them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/FaceSprite.h"
#include "tests/e2e/AppSession.h"
#include "tests/e2e/KlondikeBoard.h"
#include "tests/e2e/SpiderBoard.h"

// The four comfort switches of the settings popup, set as a player sets them, on the real app:
// a game played with all of them on is the same game when resumed with all of them off.
namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kComfortRoot = KlondikeBoard::kRoot;
// Ten frames of a tenth of a second, for popups and cards to come to rest before the state is read
// or the next tap is sent.
const json kComfortSettle = {{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}};
// These are also the row names in the options page: setComfortOptions() builds object paths from
// them.
const char* const kComfort[] = {"FourColour", "LargeIndices", "LeftHanded", "ReducedMotion"};

json tapObject(const std::string& path) { return {{"cmd", "tap"}, {"object", path}}; }

// The path of the one shown object whose path ends with suffix; empty when there is none.
std::string shownPath(const json& state, const std::string& suffix) {
  // The first match in dump order wins. Suffixes here begin with a slash, so the last name has to
  // match whole: "/Foundation1" does not match "OldFoundation1".
  for (const auto& object : state["objects"]) {
    const std::string path = object["path"];
    // The size test comes first, since the subtraction in the comparison would wrap round for a
    // path shorter than the suffix.
    if (object["visible"].get<bool>() && path.size() >= suffix.size() &&
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return path;
  }
  return "";
}

std::vector<double> rectOf(const json& state, const std::string& path) {
  const json* object = AppSession::findObject(state, path);
  return object ? (*object)["rect"].get<std::vector<double>>() : std::vector<double>{};
}

// rect[0] is the left edge and rect[2] the width: {100, 40, 60, 90} gives 130. An empty rect gives
// 0.
double centreX(const std::vector<double>& rect) { return rect.empty() ? 0.0 : rect[0] + rect[2] / 2.0; }

// Where a card lies and how it shows; the screen place is left out, since the mirror moves it, and
// the face is named in the plain set, since the face-set switches change only the picture.
struct Seen {
  std::string place;
  // Position within the place, counted from 0 in the order the board lists its cards.
  std::size_t index;
  std::string sprite;
  // Lets two whole maps be compared with one EXPECT_EQ.
  bool operator==(const Seen&) const = default;
};

// heights counts the cards met so far in each place, so the third card listed for a column gets
// index 2. The sprite is translated to the default FaceLook, without which the four-colour and
// large-index faces would differ from the plain ones of the resumed game.
std::map<std::string, Seen> tableauAndFoundations(const KlondikeBoard& board) {
  std::map<std::string, Seen> seen;
  std::map<std::string, std::size_t> heights;
  for (const CardView* card : board.tableauAndFoundations())
    seen[card->name] = {card->place, heights[card->place]++, VOK::CORE::FaceSpriteIn(card->sprite, VOK::CORE::FaceLook{})};
  return seen;
}

// The deck cards lying visible and face up. As a set it tells which cards are there, not their
// order.
std::set<std::string> talon(const KlondikeBoard& board) {
  std::set<std::string> names;
  for (const std::string& name : board.deckNames())
    if (const CardView* card = board.find(name); card && card->visible && card->faceUp()) names.insert(name);
  return names;
}

class ComfortOptionsTest : public ::testing::Test {
 protected:
  // One folder per test, shared by both of its sessions: that is how the second finds the first
  // one's game.
  void SetUp() override { work_ = AppSession::testFolder("run"); }

  void openKlondike(AppSession& app, bool firstRun) {
    app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
    app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
    app.send(tapObject("Canvas/Games/Portrait/Klondike/Play"));
    app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
    app.send(kComfortSettle);
    // A resumed game is already on the board. A first run has a window with the Draw1 button to
    // answer, and then eight seconds for the deal.
    if (!firstRun) return;
    app.send(tapObject("MainCanvas/Solitaire/OutOfMove/Window/Panel/Draw1"));
    app.send({{"cmd", "advance"}, {"seconds", 8.0}, {"frame", 0.1}});
  }

  // The panel's menu, "SETTINGS", "OPTIONS", then each comfort switch tapped until it shows the
  // wanted state (a green button is on), and the popup closed.
  void setComfortOptions(AppSession& app, bool on, const std::string& root = kComfortRoot) {
    app.send(tapObject(root + "/PaneBot/Menu"));
    app.send(kComfortSettle);
    app.send(tapObject(root + "/SideMenu/Settings"));
    app.send(kComfortSettle);
    // The popup is found by the end of its path, as its parent is not assumed. Cutting that ending
    // off leaves the popup's root: "X/Window/Panel/Options" gives "X", from which the toggles and
    // the close button are reached.
    const std::string options = shownPath(app.state(), "/Window/Panel/Options");
    ASSERT_FALSE(options.empty()) << "no settings popup with an options button";
    const std::string popup = options.substr(0, options.size() - std::string("/Window/Panel/Options").size());
    app.send(tapObject(options));
    app.send(kComfortSettle);
    for (const char* name : kComfort) {
      const std::string toggle = popup + "/Window/Panel/OptionsPage/Rows/" + name + "/Toggle";
      // Takes a new dump at each call, because the tap between the two calls changes the sprite. A
      // missing toggle reads as off.
      const auto isOn = [&app, &toggle] {
        const json state = app.state();
        const json* object = AppSession::findObject(state, toggle);
        return object && object->value("sprite", "") == "button_round_green";
      };
      // A tap flips the switch, so one that already shows the wanted state must be left alone.
      if (isOn() != on) {
        app.send(tapObject(toggle));
        app.send({{"cmd", "advance"}, {"seconds", 0.3}, {"frame", 0.1}});
      }
      EXPECT_EQ(isOn(), on) << name;
    }
    app.send(tapObject(popup + "/Window/Panel/OptionsPage/Close"));
    app.send(kComfortSettle);
  }

  // settle is long for a new game, whose cards are still being dealt, and short for a resumed one.
  void openSpider(AppSession& app, double settle) {
    app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
    app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
    app.send(tapObject("Canvas/Games/Portrait/Spider/Play"));
    app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
    app.send({{"cmd", "advance"}, {"seconds", settle}, {"frame", 0.1}});
  }

  // The Spider stock images shown lie on the side the switch asks for, beside the completed runs.
  void expectSpiderStockSide(const json& state, bool left) {
    for (int i = 1; i <= 5; ++i) {
      const json* image = AppSession::findObject(state, std::string(SpiderBoard::kBoard) + "/Deck" + std::to_string(i));
      // Stock images that are absent or hidden have no side to check.
      if (!image || !(*image)["visible"].get<bool>()) continue;
      const double stock = centreX((*image)["rect"].get<std::vector<double>>());
      // Both sides of the check are booleans: with left true the stock's centre must have the
      // smaller x, with left false it must not.
      for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(stock < centreX(rectOf(state, std::string(SpiderBoard::kBoard) + "/CardComplete" + std::to_string(p))), left)
            << "stock image " << i << " and completed run " << p;
    }
  }

  // The stock lies on the side the left-handed switch asks for, clear of every foundation.
  void expectStockSide(const json& state, bool left) {
    const double stock = centreX(rectOf(state, kComfortRoot + "/Deck/DeckButton"));
    for (int p = 1; p <= 4; ++p) {
      // Foundations are looked up by the end of their path, and a missing one stops the check,
      // since its empty rect would be taken as x = 0.
      const std::string foundation = shownPath(state, "/Foundation" + std::to_string(p));
      ASSERT_FALSE(foundation.empty());
      EXPECT_EQ(stock < centreX(rectOf(state, foundation)), left) << "the stock and foundation " << p;
    }
  }

  fs::path work_;
};

TEST_F(ComfortOptionsTest, AKlondikeGamePlayedWithEveryComfortOnIsTheSameGameResumedWithThemOff) {
  std::map<std::string, Seen> played;
  std::set<std::string> playedDeck;
  std::set<std::string> playedTalon;
  std::string moves;
  {
    AppSession app(work_, 720, 1280);
    openKlondike(app, true);
    setComfortOptions(app, true);
    // A failed ASSERT in setComfortOptions() does not end this test by itself.
    if (HasFatalFailure()) return;
    expectStockSide(app.state(), true);
    KlondikeBoard board(app.state());
    ASSERT_EQ(board.cardCount(), 52u);
    // Moves made where the mirrored board shows the cards, and presses of the stock on its left.
    int cardMoves = 0, stockPresses = 0;
    // Card moves come first, up to three; the stock is pressed when no move is offered or three
    // are made. With moves at hand, actions 0 to 2 are moves and 3 to 5 presses. A poor deal may
    // need more than three presses, and 80 actions bound the search.
    for (int action = 0; action < 80 && (cardMoves < 3 || stockPresses < 3); ++action) {
      const auto move = cardMoves < 3 ? board.nextMove() : std::nullopt;
      if (move) {
        const json state = app.state();
        app.send(board.command(state, *move));
        app.send(kComfortSettle);
        const KlondikeBoard after(app.state());
        const CardView* moved = after.find(move->card);
        ASSERT_NE(moved, nullptr) << move->card;
        // A prefix test: the card's new place must begin with the place the move named.
        EXPECT_EQ(moved->place.rfind(move->place, 0), 0u) << move->card << " lies in " << moved->place;
        ++cardMoves;
      } else {
        app.send(tapObject(board.stockButton()));
        app.send(kComfortSettle);
        ++stockPresses;
      }
      // The next move must be chosen from the cards as they lie now.
      board = KlondikeBoard(app.state());
    }
    ASSERT_GE(cardMoves, 3);
    app.send({{"cmd", "screenshot"}, {"path", (work_ / "left.png").string()}});
    const json state = app.state();
    played = tableauAndFoundations(board);
    const std::vector<std::string> deck = board.deckNames();
    // Kept as a set, so the comparison after the resume covers which cards are in the deck and not
    // their order.
    playedDeck = {deck.begin(), deck.end()};
    playedTalon = talon(board);
    // Without this, two empty talons would pass as equal later on.
    EXPECT_FALSE(playedTalon.empty());
    moves = KlondikeBoard::text(state, "Header/Moves/Value");
    app.send({{"cmd", "quit"}});
    // Waits for the process to end, so that the next session reads a folder nobody is writing to
    // any more.
    ASSERT_EQ(app.finish(), 0) << app.log();
  }
  AppSession app(work_, 720, 1280);
  openKlondike(app, false);
  // The game is resumed with the switches still as the first session left them; turning them off
  // on the open board must not change the game either.
  setComfortOptions(app, false);
  if (HasFatalFailure()) return;
  const json state = app.state();
  expectStockSide(state, false);
  const KlondikeBoard board(state);
  EXPECT_EQ(tableauAndFoundations(board), played);
  const std::vector<std::string> deck = board.deckNames();
  EXPECT_EQ(std::set<std::string>(deck.begin(), deck.end()), playedDeck);
  EXPECT_EQ(talon(board), playedTalon);
  EXPECT_EQ(KlondikeBoard::text(state, "Header/Moves/Value"), moves);
  // Rules out a match between two games in which nothing was played.
  EXPECT_NE(moves, "0");
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

// The same with Spider: a tap, a drag and a deal from the stock on the mirrored board.
TEST_F(ComfortOptionsTest, ASpiderGamePlayedWithEveryComfortOnIsTheSameGameResumedWithThemOff) {
  SpiderBoard::Columns played;
  std::string moves;
  int stockImages = 0;
  {
    AppSession app(work_, 720, 1280);
    openSpider(app, 6.0);
    setComfortOptions(app, true, SpiderBoard::kRoot);
    if (HasFatalFailure()) return;
    expectSpiderStockSide(app.state(), true);
    const SpiderBoard::Played done = SpiderBoard::playTapDragAndDeal(app);
    if (HasFatalFailure()) return;
    // Either a tap or a drag will do, as the deal may not offer both, but a deal from the stock is
    // required.
    ASSERT_GE(done.taps + done.drags, 1);
    ASSERT_GE(done.deals, 1);
    const json state = app.state();
    played = SpiderBoard(state).columns();
    moves = SpiderBoard::text(state, "Header/Moves/Value");
    stockImages = SpiderBoard(state).stockImages();
    // The app's own counter must agree with what was sent: one tap, one drag and one deal make 3.
    EXPECT_EQ(std::stoi(moves), done.taps + done.drags + done.deals);
    app.send({{"cmd", "quit"}});
    ASSERT_EQ(app.finish(), 0) << app.log();
  }
  AppSession app(work_, 720, 1280);
  openSpider(app, 0.3);
  setComfortOptions(app, false, SpiderBoard::kRoot);
  if (HasFatalFailure()) return;
  const json state = app.state();
  expectSpiderStockSide(state, false);
  const SpiderBoard::Columns resumed = SpiderBoard(state).columns();
  EXPECT_EQ(SpiderBoard::indicesOf(resumed), SpiderBoard::indicesOf(played));
  // Checked card by card so that a failure names its column and position. The second bound keeps
  // the reads inside a resumed column that is shorter than the played one.
  for (std::size_t c = 0; c < played.size(); ++c)
    for (std::size_t p = 0; p < played[c].size() && p < resumed[c].size(); ++p)
      EXPECT_EQ(resumed[c][p].faceUp(), played[c][p].faceUp()) << "column " << c + 1 << " card " << p;
  EXPECT_EQ(SpiderBoard(state).stockImages(), stockImages);
  EXPECT_EQ(SpiderBoard::text(state, "Header/Moves/Value"), moves);
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

}  // namespace
}  // namespace e2e
