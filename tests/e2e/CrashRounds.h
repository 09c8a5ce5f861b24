#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

// What the crash tests share: the kill moments, the figures they report, the number of rounds
// and the seed (CARDOLIA_CRASH_ROUNDS, CARDOLIA_CRASH_SEED), and the verdict on a resumed game.
namespace e2e {

class AppSession;

enum class Kill { StartUp, AfterReply, MidAnimation, DuringNewDeal };

struct CrashFigures {
  int kills[4] = {};
  int resumes = 0, torn = 0, lostMoves = 0, resumesLosingMoves = 0, movesPlayed = 0, pendingLanded = 0;
  std::string report(int rounds) const;
};

class CrashRounds : public ::testing::Test {
 protected:
  // name: the work folder's prefix; defaultRounds: the rounds without CARDOLIA_CRASH_ROUNDS.
  CrashRounds(const std::string& name, int defaultRounds, unsigned defaultSeed);
  void TearDown() override;

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  Kill nextKill();  // picked and counted
  // Whether another round is due: rounds left, and fewer than three torn resumes so far.
  bool roundDue(int round) const { return round < rounds_ && !HasFatalFailure() && figures_.torn < 3; }
  // A start-up kill: the app killed a few frames after it started (true), else nothing happens.
  bool killedAtStartUp(Kill kill, AppSession& app);

  // The resumed game must be one the player was shown since the last resume (history, oldest
  // first): the newest that matches counts the acknowledged actions after it as lost. A pending
  // action (answered, then killed before it settled) that landed is counted apart; a fresh deal
  // passes while one was under way. Anything else is a torn resume: counted and failed.
  template <class Snapshot>
  void check(const std::vector<Snapshot>& history, const Snapshot& resumed, bool newDealUnderWay, bool pending,
             const std::function<bool(const Snapshot&)>& pendingLanded) {
    ++figures_.resumes;
    const std::string trail = std::exchange(trail_, "");
    if (pending && !history.empty() && pendingLanded(resumed)) {
      ++figures_.pendingLanded;
      return;
    }
    for (std::size_t back = 0; back < history.size(); ++back) {
      if (!history[history.size() - 1 - back].sameGame(resumed)) continue;
      countLost(static_cast<int>(back) + (pending ? 1 : 0));  // the pending action was answered too
      return;
    }
    if ((newDealUnderWay || history.empty()) && resumed.freshDeal()) return;
    ++figures_.torn;
    std::string shown;
    for (const Snapshot& game : history) shown += "\n  " + game.describe();
    ADD_FAILURE() << "torn resume (kills since the last resume, the round's own last: " << trail << "): " << resumed.describe()
                  << "; from the last acknowledged game: "
                  << (history.empty() ? std::string("none") : history.back().differenceTo(resumed))
                  << (pending ? "; an action was under way" : "") << "; the games shown since the last resume:" << shown;
  }

  std::filesystem::path work_;
  int rounds_ = 0;
  CrashFigures figures_;

 private:
  void countLost(int lost);
  std::mt19937 random_;
  std::string trail_;  // the kills since the last check
};

}  // namespace e2e
