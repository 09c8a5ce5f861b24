#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

#include "tests/e2e/AppSession.h"
#include "tests/e2e/CrashRounds.h"
#include "tests/e2e/KlondikeBoard.h"
#include "tests/e2e/SpiderBoard.h"

// The real app killed with SIGKILL at random moments of random Spider play, then started again on
// the same folder: the board it resumes must be the board after some action the player made, with
// its move count and score (or a new deal when one was under way). CARDOLIA_CRASH_ROUNDS sets the
// number of kills (scripts/crash-test.sh runs many).
namespace e2e {
namespace {

using nlohmann::json;

const std::string kSpiderCrashRoot = SpiderBoard::kRoot;

// What a resumed game must show again: every column's cards with their faces, the rows left in
// the stock, the move count and the score at the clock it was read.
struct Snapshot {
  std::vector<std::vector<std::pair<int, bool>>> columns;
  int stockRows = 0;
  std::string moves;
  int score = 0;
  int clock = 0;

  static Snapshot of(const json& state) {
    Snapshot s;
    const SpiderBoard board(state);
    for (const auto& column : board.columns()) {
      s.columns.emplace_back();
      for (const SpiderCard& card : column) s.columns.back().emplace_back(card.index, card.faceUp());
    }
    s.stockRows = board.stockImages();
    s.moves = SpiderBoard::text(state, "Header/Moves/Value");
    s.score = std::atoi(SpiderBoard::text(state, "Header/Score/Value").c_str());
    s.clock = KlondikeBoard::clockSeconds(SpiderBoard::text(state, "Header/Time/Value"));
    return s;
  }
  int count() const { return std::atoi(moves.c_str()); }
  // Every second of play costs a point; the stored clock may be a second or two behind the one
  // shown (see the Klondike crash test).
  bool scoreFits(const Snapshot& later) const {
    return later.clock >= clock - 2 && later.score - score == clock - later.clock;
  }
  bool sameBoard(const Snapshot& other) const { return columns == other.columns && stockRows == other.stockRows; }
  bool sameGame(const Snapshot& later) const { return sameBoard(later) && moves == later.moves && scoreFits(later); }
  std::string differenceTo(const Snapshot& later) const {
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (columns[c] != later.columns[c])
        return "column " + std::to_string(c + 1) + " holds " + std::to_string(later.columns[c].size()) + " cards, not " +
               std::to_string(columns[c].size()) + ", or other ones";
    if (stockRows != later.stockRows) return "stock rows " + std::to_string(stockRows) + " -> " + std::to_string(later.stockRows);
    if (moves != later.moves) return "moves " + moves + " -> " + later.moves;
    return "score " + std::to_string(score) + " at " + std::to_string(clock) + " s -> " + std::to_string(later.score) +
           " at " + std::to_string(later.clock) + " s";
  }
  std::string describe() const {
    return "moves " + moves + ", score " + std::to_string(score) + " at " + std::to_string(clock) + " s, stock rows " +
           std::to_string(stockRows);
  }
  // Six cards in each of the first four columns, five in the others, only the tops face up.
  bool freshDeal() const {
    if (moves != "0" || stockRows != 5) return false;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].size() != (c < 4 ? 6u : 5u)) return false;
      for (std::size_t p = 0; p < columns[c].size(); ++p)
        if (columns[c][p].second != (p + 1 == columns[c].size())) return false;
    }
    return true;
  }
};

// An action: a card moved from one column to another, or a stock press (from < 0).
struct Action {
  int from = -1, to = -1;
};

class SpiderCrashTest : public CrashRounds {
 protected:
  SpiderCrashTest() : CrashRounds("SpiderCrash", 8, 20261227u) {}

  // The board of a restarted app, once a new deal (one that replaced what was stored) is dealt.
  json resume(AppSession& app) {
    SpiderBoard::open(app, 1.0);
    if (SpiderBoard::text(app.state(), "Header/Moves/Value") == "0")
      app.send({{"cmd", "advance"}, {"seconds", 5.0}, {"frame", 0.1}});
    return app.state();
  }

  // A new one-suit deal through the dialog; the caller waits for it to be dealt.
  void newDeal(AppSession& app) {
    app.send({{"cmd", "tap"}, {"object", kSpiderCrashRoot + "/PaneBot/NewGame"}});
    app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
    app.send({{"cmd", "tap"}, {"object", "MainCanvas/Spider/NewGame/Window/Panel/Suit1"}});
  }

  // One player action, without waiting for its animation: a card onto a column one rank above
  // it (a tap or a drag), else a stock press, else a new deal (nullopt) when nothing is left.
  std::optional<Action> act(AppSession& app, const json& state) {
    const SpiderBoard board(state);
    const auto move = pick(4) == 0 ? std::nullopt : board.findMove();
    if (move) {
      const auto& columns = board.columns();
      const SpiderCard& card = columns[static_cast<std::size_t>(move->first)].back();
      if (pick(2) == 0) app.send({{"cmd", "tap"}, {"object", card.path}});
      else
        app.send({{"cmd", "drag"}, {"object", card.path},
                  {"toObject", columns[static_cast<std::size_t>(move->second)].back().path}, {"steps", 6}});
      return Action{move->first, move->second};
    }
    if (board.stockImages() > 0) {
      app.send({{"cmd", "tap"}, {"object", board.stockButton()}});
      return Action{};
    }
    newDeal(app);
    return std::nullopt;
  }

  // A board the pending action may have made from last: the count is one more, and either the
  // moved card lies on its target column (a tap may have chosen another one) with the source's
  // new top perhaps turned, or every column took one card of the stock.
  static bool landed(const Snapshot& last, const Snapshot& resumed, const Action& action) {
    if (resumed.count() != last.count() + 1) return false;
    if (action.from < 0) {
      if (resumed.stockRows != last.stockRows - 1) return false;
      for (std::size_t c = 0; c < last.columns.size(); ++c) {
        auto grown = last.columns[c];
        if (resumed.columns[c].size() != grown.size() + 1) return false;
        grown.push_back(resumed.columns[c].back());
        if (resumed.columns[c] != grown || !grown.back().second) return false;
      }
      return true;
    }
    const auto& source = last.columns[static_cast<std::size_t>(action.from)];
    int changed = 0;
    for (std::size_t c = 0; c < last.columns.size(); ++c) {
      if (static_cast<int>(c) == action.from) {
        auto left = source;
        left.pop_back();
        if (!left.empty()) left.back().second = true;
        if (resumed.columns[c] != left) return false;
      } else if (resumed.columns[c] != last.columns[c]) {
        auto grown = last.columns[c];
        grown.push_back(source.back());
        if (resumed.columns[c] != grown) return false;
        ++changed;
      }
    }
    return changed == 1 && resumed.stockRows == last.stockRows;
  }

  std::vector<Snapshot> history_;  // acknowledged games since the last resume
};

TEST_F(SpiderCrashTest, AKilledGameResumesAsTheBoardOfAnAcknowledgedAction) {
  {
    AppSession first(work_, 720, 1280);
    SpiderBoard::open(first, 6.0);
    history_.push_back(Snapshot::of(first.state()));
    ASSERT_TRUE(history_.back().freshDeal()) << "the first deal";
    first.kill();
  }
  bool dealing = false;
  std::optional<Action> pending;
  for (int round = 0; roundDue(round); ++round) {
    AppSession app(work_, 720, 1280);
    const Kill kill = nextKill();
    if (killedAtStartUp(kill, app)) continue;  // the next round checks the board that start-up left
    json state = resume(app);
    const Snapshot resumed = Snapshot::of(state);
    check<Snapshot>(history_, resumed, dealing, pending.has_value(),
                    [&](const Snapshot& s) { return landed(history_.back(), s, *pending); });
    history_ = {resumed};
    dealing = false;
    pending.reset();
    for (int action = 1 + pick(5); action > 0; --action) {
      const bool dealt = !act(app, state);
      app.send({{"cmd", "advance"}, {"seconds", dealt ? 7.0 : 2.0}, {"frame", 0.1}});
      state = app.state();
      if (dealt) history_ = {};  // the game left counts no more
      history_.push_back(Snapshot::of(state));
      ++figures_.movesPlayed;
    }
    if (kill == Kill::MidAnimation) {
      pending = act(app, state);
      dealing = !pending;
      // Killed the moment the action is answered (its commit may be under way), or a few frames on.
      if (pick(2) == 0) app.send({{"cmd", "advance"}, {"seconds", 0.05 * (1 + pick(4))}, {"frame", 0.05}});
    } else if (kill == Kill::DuringNewDeal) {
      newDeal(app);
      dealing = true;
      app.send({{"cmd", "advance"}, {"seconds", 0.1 * (1 + pick(30))}, {"frame", 0.1}});
    }
    app.kill();
  }
  AppSession last(work_, 720, 1280);
  check<Snapshot>(history_, Snapshot::of(resume(last)), dealing, pending.has_value(),
                  [&](const Snapshot& s) { return landed(history_.back(), s, *pending); });
  last.kill();
  std::cout << figures_.report(rounds_) << std::endl;
  EXPECT_EQ(figures_.torn, 0);
}

}  // namespace
}  // namespace e2e
