#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "tests/e2e/AppSession.h"
#include "tests/e2e/CrashRounds.h"
#include "tests/e2e/KlondikeBoard.h"

// The real app killed with SIGKILL at random moments of random play, then started again on the
// same folder: the board it resumes must be the board after some move the player made, with its
// move count and score (or a new deal when one was under way). CARDOLIA_CRASH_ROUNDS sets the
// number of kills (scripts/crash-test.sh runs many).
namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kCrashRoot = KlondikeBoard::kRoot;


// What a resumed game must show again: every card's place, height and face, the stock's cards
// (the talon is not kept), the move count and the score at the clock it was read.
struct Snapshot {
  std::map<std::string, std::tuple<std::string, std::size_t, bool>> cards;
  std::set<std::string> deck;
  std::string moves;
  int score = 0;
  int clock = 0;

  static Snapshot of(const json& state) {
    Snapshot s;
    const KlondikeBoard board(state);
    std::map<std::string, std::size_t> heights;
    for (const CardView* card : board.tableauAndFoundations())
      s.cards[card->name] = {card->place, heights[card->place]++, card->faceUp()};
    for (const std::string& name : board.deckNames()) s.deck.insert(name);
    s.moves = KlondikeBoard::text(state, "Header/Moves/Value");
    const std::string score = KlondikeBoard::text(state, "Header/Score/Value");
    s.score = score.empty() ? 0 : std::atoi(score.c_str());
    s.clock = KlondikeBoard::clockSeconds(KlondikeBoard::text(state, "Header/Time/Value"));
    return s;
  }
  // Every tenth second of play costs two points. The stored clock may be a second behind the one
  // shown (its save was still with the writer when the app was killed), and a resume reads the
  // clock before its first tick: a game resumed up to two seconds earlier is the same game.
  bool scoreFits(const Snapshot& later) const {
    return later.clock >= clock - 2 && later.score + 2 * (later.clock / 10) == score + 2 * (clock / 10);
  }
  bool sameBoard(const Snapshot& other) const { return cards == other.cards && deck == other.deck; }
  bool sameGame(const Snapshot& later) const { return sameBoard(later) && moves == later.moves && scoreFits(later); }
  // The first difference from a later game, for the failure message.
  std::string differenceTo(const Snapshot& later) const {
    for (const auto& [name, where] : cards) {
      const auto it = later.cards.find(name);
      if (it == later.cards.end()) return name + " left " + std::get<0>(where);
      if (it->second != where)
        return name + " " + std::get<0>(where) + "/" + std::to_string(std::get<1>(where)) +
               (std::get<2>(where) ? " up" : " down") + " -> " + std::get<0>(it->second) + "/" +
               std::to_string(std::get<1>(it->second)) + (std::get<2>(it->second) ? " up" : " down");
    }
    if (deck != later.deck) return "the stock holds other cards";
    if (moves != later.moves) return "moves " + moves + " -> " + later.moves;
    return "score " + std::to_string(score) + " at " + std::to_string(clock) + " s -> " + std::to_string(later.score) +
           " at " + std::to_string(later.clock) + " s";
  }
  std::string describe() const {
    return std::to_string(cards.size()) + " cards out, moves " + moves + ", score " + std::to_string(score) + " at " +
           std::to_string(clock) + " s";
  }
  bool freshDeal() const {
    if (moves != "0" || cards.size() != 28) return false;
    for (const auto& [name, where] : cards) {
      const auto& [place, height, up] = where;
      const int column = place.rfind("Column", 0) == 0 ? place.back() - '0' : -1;
      if (column < 1 || static_cast<int>(height) >= column || up != (static_cast<int>(height) == column - 1)) return false;
    }
    return true;
  }
};

class KlondikeCrashTest : public CrashRounds {
 protected:
  KlondikeCrashTest() : CrashRounds("KlondikeCrash", 12, 20261226u) {}

  // Splash, menu and the board; the first run answers the draw-rule dialog and waits for the deal.
  void open(AppSession& app, bool firstRun) {
    app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
    app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
    app.send({{"cmd", "tap"}, {"object", "Canvas/Games/Portrait/Klondike/Play"}});
    app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
    app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
    if (firstRun) app.send({{"cmd", "tap"}, {"object", "MainCanvas/Solitaire/OutOfMove/Window/Panel/Draw1"}});
    // A new deal (the first, or one that replaced what was stored) is dealt card by card.
    if (firstRun || KlondikeBoard::text(app.state(), "Header/Moves/Value") == "0")
      app.send({{"cmd", "advance"}, {"seconds", 4.0}, {"frame", 0.1}});
  }

  // One player action, without waiting for its animation: a legal card move (a tap or a drag),
  // else a stock press. The move it made, when it moved a card.
  std::optional<KlondikeMove> act(AppSession& app, const json& state) {
    const KlondikeBoard board(state);
    const std::optional<KlondikeMove> move = pick(3) == 0 ? std::nullopt : board.nextMove();
    if (!move) {
      if (!board.stockButton().empty()) app.send({{"cmd", "tap"}, {"object", board.stockButton()}});
      return std::nullopt;
    }
    app.send(board.command(state, *move, 6));
    return move;
  }

  // A board the pending move may have made from last: the moved run lies on its target, the
  // count is one more, and no other card changed but the one the run uncovered.
  static bool movedFrom(const Snapshot& last, const Snapshot& resumed, const KlondikeMove& move) {
    const auto it = last.cards.find(move.card);
    const auto landed = resumed.cards.find(move.card);
    if (landed == resumed.cards.end() || std::get<0>(landed->second).rfind(move.place, 0) != 0) return false;
    if (resumed.moves != std::to_string(std::atoi(last.moves.c_str()) + 1)) return false;
    std::set<std::string> run;
    std::string source;
    std::size_t from = 0;
    if (it != last.cards.end()) {
      source = std::get<0>(it->second);
      from = std::get<1>(it->second);
      for (const auto& [name, where] : last.cards)
        if (std::get<0>(where) == source && std::get<1>(where) >= from) run.insert(name);
    } else {
      run.insert(move.card);  // from the talon
    }
    for (const auto& [name, where] : last.cards) {
      if (run.count(name)) continue;
      const auto now = resumed.cards.find(name);
      if (now == resumed.cards.end()) return false;
      const bool uncovered = std::get<0>(where) == source && std::get<1>(where) + 1 == from;
      if (std::get<0>(now->second) != std::get<0>(where) || std::get<1>(now->second) != std::get<1>(where)) return false;
      if (!uncovered && std::get<2>(now->second) != std::get<2>(where)) return false;
    }
    return true;
  }

  void check(const Snapshot& resumed, bool newDealUnderWay, const std::optional<KlondikeMove>& pending) {
    CrashRounds::check<Snapshot>(history_, resumed, newDealUnderWay, pending.has_value(), [&](const Snapshot& landed) {
      return movedFrom(history_.back(), landed, *pending);
    });
  }

  std::vector<Snapshot> history_;  // acknowledged games since the last resume
};

TEST_F(KlondikeCrashTest, AKilledGameResumesAsTheBoardOfAnAcknowledgedMove) {
  {
    AppSession first(work_, 540, 960);
    open(first, true);
    history_.push_back(Snapshot::of(first.state()));
    ASSERT_TRUE(history_.back().freshDeal()) << "the first deal";
    first.kill();
  }
  bool newDeal = false;
  std::optional<KlondikeMove> pending;
  for (int round = 0; roundDue(round); ++round) {
    AppSession app(work_, 540, 960);
    const Kill kill = nextKill();
    if (killedAtStartUp(kill, app)) continue;  // the next round checks the board that start-up left
    open(app, false);
    json state = app.state();
    const Snapshot resumed = Snapshot::of(state);
    check(resumed, newDeal, pending);
    history_ = {resumed};
    newDeal = false;
    pending.reset();
    for (int action = 1 + pick(5); action > 0; --action) {
      act(app, state);
      app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
      state = app.state();
      history_.push_back(Snapshot::of(state));
      ++figures_.movesPlayed;
    }
    if (kill == Kill::MidAnimation) {
      pending = act(app, state);
      // Killed the moment the move is answered (its commit may be under way), or a few frames on.
      if (pick(2) == 0) app.send({{"cmd", "advance"}, {"seconds", 0.05 * (1 + pick(4))}, {"frame", 0.05}});
      if (!pending) history_.push_back(Snapshot::of(app.state()));  // a stock press has no animation to wait for
    } else if (kill == Kill::DuringNewDeal) {
      app.send({{"cmd", "tap"}, {"object", kCrashRoot + "/PaneBot/NewGame"}});
      newDeal = true;
      app.send({{"cmd", "advance"}, {"seconds", 0.1 * (1 + pick(20))}, {"frame", 0.1}});
    }
    app.kill();
  }
  AppSession last(work_, 540, 960);
  open(last, false);
  check(Snapshot::of(last.state()), newDeal, pending);
  last.kill();
  std::cout << figures_.report(rounds_) << std::endl;
  EXPECT_EQ(figures_.torn, 0);
}

}  // namespace
}  // namespace e2e
