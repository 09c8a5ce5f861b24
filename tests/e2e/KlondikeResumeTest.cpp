#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "tests/e2e/AppSession.h"
#include "tests/e2e/KlondikeBoard.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kResumeRoot = KlondikeBoard::kRoot;
const json kResumeSettle = {{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}};

// Where a card lies and how it shows.
struct Seen {
  std::string place;
  std::size_t index;  // from the bottom of its place
  std::string sprite;
  std::vector<double> rect;
};

std::map<std::string, Seen> tableauAndFoundations(const KlondikeBoard& board) {
  std::map<std::string, Seen> seen;
  std::map<std::string, std::size_t> heights;
  for (const CardView* card : board.tableauAndFoundations()) {
    seen[card->name] = {card->place, heights[card->place]++, card->sprite, card->rect.get<std::vector<double>>()};
  }
  return seen;
}

int clockSeconds(const std::string& clock) { return KlondikeBoard::clockSeconds(clock); }

// The deck cards shown face up: the talon.
std::vector<std::string> talon(const KlondikeBoard& board) {
  std::vector<std::string> names;
  for (const std::string& name : board.deckNames())
    if (const CardView* card = board.find(name); card && card->visible && card->faceUp()) names.push_back(name);
  return names;
}

// The header and the stock lie inside the window, and the panel across it (in landscape the
// panel slides below the bottom edge while it is not wanted).
void expectInsideWindow(const json& state) {
  const double width = state["screen"][0].get<double>(), height = state["screen"][1].get<double>();
  for (const char* part : {"/Header", "/Deck/DeckButton", "/PaneBot"}) {
    const json* object = AppSession::findObject(state, kResumeRoot + part);
    ASSERT_NE(object, nullptr) << part;
    if (!(*object)["visible"].get<bool>()) continue;
    const auto r = (*object)["rect"].get<std::vector<double>>();
    EXPECT_GE(r[0], -0.5) << part << " in " << width << "x" << height;
    EXPECT_LE(r[0] + r[2], width + 0.5) << part << " in " << width << "x" << height;
    if (std::string(part) == "/PaneBot") continue;
    EXPECT_GE(r[1], -0.5) << part;
    EXPECT_LE(r[1] + r[3], height + 0.5) << part;
  }
}

class KlondikeResumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / "cardolia_e2e" / ("KlondikeResume_" + std::to_string(getpid()));
    fs::remove_all(work_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(work_);
  }

  // Splash, menu, the Klondike board; on a first run the new-game dialog asks for the draw rule.
  void openKlondike(AppSession& app, bool firstRun) {
    app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
    app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
    app.send({{"cmd", "tap"}, {"object", "Canvas/Games/Portrait/Klondike/Play"}});
    app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
    app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
    if (!firstRun) return;  // a resumed game is laid out at once
    app.send({{"cmd", "tap"}, {"object", "MainCanvas/Solitaire/OutOfMove/Window/Panel/Draw1"}});
    app.send({{"cmd", "advance"}, {"seconds", 8.0}, {"frame", 0.1}});  // the deal, card by card
  }

  // Every tenth second of play costs points; stopping just after one leaves the resumed game
  // nine seconds before the next.
  std::string waitForTenthSecond(AppSession& app) {
    std::string clock = KlondikeBoard::text(app.state(), "Header/Time/Value");
    for (int i = 0; i < 12 && clockSeconds(clock) % 10 != 0; ++i) {
      app.send(kResumeSettle);
      clock = KlondikeBoard::text(app.state(), "Header/Time/Value");
    }
    EXPECT_EQ(clockSeconds(clock) % 10, 0) << clock;
    return clock;
  }

  // Plays the move and checks the card landed where the move says. A covered card is picked up by
  // its top edge, the only part that shows, and put down with the same hold on the target.
  void play(AppSession& app, const KlondikeMove& move) {
    const json state = app.state();
    app.send(KlondikeBoard(state).command(state, move));
    app.send(kResumeSettle);
    const KlondikeBoard after(app.state());
    const CardView* moved = after.find(move.card);
    ASSERT_NE(moved, nullptr) << move.card;
    EXPECT_EQ(moved->place.rfind(move.place, 0), 0u) << move.card << " lies in " << moved->place << ", not " << move.place << " (" << move.target << ")";
  }

  fs::path work_;
};

// The window is turned to landscape during the game and back, and the game plays on in each.
TEST_F(KlondikeResumeTest, MovesStockPressesAndScoreSurviveARestart) {
  std::vector<std::string> dealtDeck;
  std::map<std::string, Seen> played;
  std::vector<std::string> playedDeck, playedTalon;
  std::string score, moves, clock;
  {
    AppSession app(work_, 720, 1280);
    openKlondike(app, true);
    KlondikeBoard board(app.state());
    ASSERT_EQ(board.cardCount(), 52u);
    dealtDeck = board.deckNames();
    ASSERT_EQ(dealtDeck.size(), 24u);

    int cardMoves = 0, stockPresses = 0;
    bool turned = false;
    for (int action = 0; action < 80 && (cardMoves < 3 || stockPresses < 2); ++action) {
      if (!turned && cardMoves + stockPresses >= 2) {
        turned = true;
        app.send({{"cmd", "resize"}, {"width", 1280}, {"height", 720}});
        app.send(kResumeSettle);
        expectInsideWindow(app.state());
        app.send({{"cmd", "resize"}, {"width", 720}, {"height", 1280}});
        app.send(kResumeSettle);
        expectInsideWindow(app.state());
        app.send({{"cmd", "resize"}, {"width", 1280}, {"height", 720}});
        app.send(kResumeSettle);
        board = KlondikeBoard(app.state());
      }
      const auto move = cardMoves < 3 ? board.nextMove() : std::nullopt;
      if (move) {
        play(app, *move);
        ++cardMoves;
      } else {
        ASSERT_FALSE(board.stockButton().empty());
        app.send({{"cmd", "tap"}, {"object", board.stockButton()}});
        app.send(kResumeSettle);
        ++stockPresses;
      }
      if (HasFatalFailure()) return;
      board = KlondikeBoard(app.state());
    }
    ASSERT_GE(cardMoves, 3);
    ASSERT_GE(stockPresses, 2);
    ASSERT_TRUE(turned);
    expectInsideWindow(app.state());
    // Back to portrait, where the resumed game is compared.
    app.send({{"cmd", "resize"}, {"width", 720}, {"height", 1280}});
    app.send(kResumeSettle);
    board = KlondikeBoard(app.state());
    expectInsideWindow(app.state());

    clock = waitForTenthSecond(app);
    const json state = app.state();
    played = tableauAndFoundations(board);
    playedDeck = board.deckNames();
    playedTalon = talon(board);
    EXPECT_FALSE(playedTalon.empty());
    score = KlondikeBoard::text(state, "Header/Score/Value");
    moves = KlondikeBoard::text(state, "Header/Moves/Value");
    EXPECT_NE(moves, "0");
    app.send({{"cmd", "quit"}});
    ASSERT_EQ(app.finish(), 0) << app.log();
  }

  AppSession app(work_, 720, 1280);
  openKlondike(app, false);
  const json state = app.state();
  const KlondikeBoard board(state);
  EXPECT_EQ(board.cardCount(), 52u);
  const auto resumed = tableauAndFoundations(board);
  ASSERT_EQ(resumed.size(), played.size());
  for (const auto& [name, was] : played) {
    const auto it = resumed.find(name);
    ASSERT_NE(it, resumed.end()) << name;
    EXPECT_EQ(it->second.place, was.place) << name;
    EXPECT_EQ(it->second.index, was.index) << name;
    EXPECT_EQ(it->second.sprite, was.sprite) << name;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(it->second.rect[i], was.rect[i], 0.5) << name << " rect " << i;
  }
  // The stock and talon hold the cards left, in the order they were dealt, the talon as it was.
  std::vector<std::string> left;
  std::copy_if(dealtDeck.begin(), dealtDeck.end(), std::back_inserter(left), [&](const std::string& name) {
    return std::find(playedDeck.begin(), playedDeck.end(), name) != playedDeck.end();
  });
  // (The dump lists the fanned talon cards in drawing order, so the lists are compared as sets.)
  std::vector<std::string> resumedDeck = board.deckNames();
  std::sort(resumedDeck.begin(), resumedDeck.end());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(resumedDeck, left);
  std::vector<std::string> resumedTalon = talon(board);
  std::sort(resumedTalon.begin(), resumedTalon.end());
  std::sort(playedTalon.begin(), playedTalon.end());
  EXPECT_EQ(resumedTalon, playedTalon);
  EXPECT_EQ(KlondikeBoard::text(state, "Header/Score/Value"), score);
  EXPECT_EQ(KlondikeBoard::text(state, "Header/Moves/Value"), moves);
  const int resumedClock = clockSeconds(KlondikeBoard::text(state, "Header/Time/Value"));
  EXPECT_GE(resumedClock, clockSeconds(clock));
  EXPECT_LE(resumedClock, clockSeconds(clock) + 2);
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

}  // namespace
}  // namespace e2e
